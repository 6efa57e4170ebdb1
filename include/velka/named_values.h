#pragma once

// The named values through which a host and the engine exchange a case, all in SI units.
//
// The host declares the keys, which are case-sensitive. A value is empty, a number or a text, and has a source and a
// status. Setting a value never changes its source; setting the empty text empties it. Reading an empty value leaves
// the target alone, and a text that is no number reads as NaN.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "velka/export.h"

namespace plate {

/// Who set a value. The engine empties a value without a source instead of reading it.
inline constexpr short kSourceNone = 0;
inline constexpr short kSourceUser = 1;
inline constexpr short kSourceCalculated = 2;

/// What the engine's checks found in a value.
inline constexpr short kStatusUnchecked = 0;
inline constexpr short kStatusAccepted = 4;
inline constexpr short kStatusRejected = 6;  ///< Outside its error band, or not an allowed code.
inline constexpr short kStatusMissing = 9;   ///< Required but not given.

/// How a host lays out an array of curves.
struct ArrayShape {
  short size_per_set = 0;  ///< Fixed by the host: the points of a curve, or the curve slots of a stream.
  short streams = 2;
  short sets = 1;
};

namespace detail {

struct HostValue {
  std::variant<std::monostate, double, std::string> content;
  short source = kSourceNone;
  short status = kStatusUnchecked;
};

struct HostArray {
  ArrayShape shape;
  std::vector<HostValue> elements;
};

}  // namespace detail

struct LinkDestroyer {
  template <typename Link>
  void operator()(Link* link) const {
    link->Destroy();
  }
};

/// Releases a link when it goes out of scope: `const OwnedLink<ArrayLink> flow(arrays["FlowRate"]);`.
template <typename Link>
using OwnedLink = std::unique_ptr<Link, LinkDestroyer>;

}  // namespace plate

/// One value of a ScalarMap. It must not outlive the map, and is released with Destroy.
class VELKA_SUPPORT_API ScalarLink {
 public:
  bool isEmpty() const;

  short get_source() const;
  void set_source(short source);
  short get_status() const;
  void set_status(short status);

  void get_szValuePureSI(double& value) const;
  void get_szValuePureSI(float& value) const;
  /// The text stays valid until the next call on this link or change of its value.
  void get_szValuePureSI(const char*& text);
  void set_szValuePureSI(double value);
  void set_szValuePureSI(const char* text);

  void Destroy();

 private:
  friend class ScalarMap;
  explicit ScalarLink(plate::detail::HostValue& value) : value_(value) {}
  ~ScalarLink() = default;

  plate::detail::HostValue& value_;
  std::string number_text_;
};

/// One array of an ArrayMap. It must not outlive the map, and is released with Destroy. Elements count from 1, may
/// have gaps and come into being when they are set; an index outside 1 to kMaxElements names an element that stays
/// empty.
class VELKA_SUPPORT_API ArrayLink {
 public:
  static constexpr int kMaxElements = 32767;

  /// The index of the last element that is not empty.
  short nonEmptySize() const;
  bool isEmpty(int index) const;

  short get_sizePerSet() const;
  short get_streams() const;
  void set_streams(short streams);
  short get_sets() const;
  void set_sets(short sets);

  short get_source(int index) const;
  void set_source(int index, short source);
  short get_status(int index) const;
  void set_status(int index, short status);

  void get_szValuesPureSI(int index, double& value) const;
  /// Drops the fraction and saturates; NaN reads as 0.
  void get_szValuesPureSI(int index, int& value) const;
  /// The text stays valid until the next call on this link or change of its array.
  void get_szValuesPureSI(int index, const char*& text);
  void set_szValuesPureSI(int index, double value);
  void set_szValuesPureSI(int index, const char* text);

  void Destroy();

 private:
  friend class ArrayMap;
  explicit ArrayLink(plate::detail::HostArray& array) : array_(array) {}
  ~ArrayLink() = default;

  plate::detail::HostArray& array_;
  std::string number_text_;
};

/// A host's named single values.
class VELKA_SUPPORT_API ScalarMap {
 public:
  /// Makes a key known, with an empty value. A key that is known already keeps its value.
  void Declare(const char* key);

  /// A new link, or null for a key that was not declared.
  ScalarLink* operator[](const char* key);

 private:
  std::map<std::string, plate::detail::HostValue, std::less<>> values_;
};

/// A host's named arrays.
class VELKA_SUPPORT_API ArrayMap {
 public:
  /// Makes a key known, with no elements. A key that is known already keeps its elements and takes the new shape.
  void Declare(const char* key, plate::ArrayShape shape = {});

  /// A new link, or null for a key that was not declared.
  ArrayLink* operator[](const char* key);

 private:
  std::map<std::string, plate::detail::HostArray, std::less<>> arrays_;
};
