#pragma once

#include <optional>
#include <string>
#include <vector>

#include "keys.h"
#include "velka/named_values.h"

namespace plate::host {

/// A pair of maps with their keys declared. Elements count from 1, and a scalar is its own element 1.
/// An unknown key throws std::invalid_argument.
class HostValues {
 public:
  explicit HostValues(std::vector<Key> keys);

  const std::vector<Key>& keys() const { return keys_; }
  ScalarMap* scalars() { return &scalars_; }
  ArrayMap* arrays() { return &arrays_; }

  /// The last element that is not empty; 0 when there is none.
  int Size(const std::string& key);

  std::optional<double> Number(const std::string& key, int element = 1);
  std::string Text(const std::string& key);
  short Status(const std::string& key, int element = 1);

  /// Sets an element as the user's own value, or empties it.
  void Set(const std::string& key, int element, std::optional<double> number);
  void SetText(const std::string& key, const std::string& text);

 private:
  OwnedLink<ScalarLink> FindScalar(const std::string& key);
  OwnedLink<ScalarLink> Scalar(const std::string& key);
  OwnedLink<ArrayLink> Array(const std::string& key);

  std::vector<Key> keys_;
  ScalarMap scalars_;
  ArrayMap arrays_;
};

}  // namespace plate::host
