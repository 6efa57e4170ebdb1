// plate-host: a small host that drives the engine from text files. It calculates nothing itself.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_text.h"
#include "host_values.h"
#include "keys.h"
#include "printing_monitor.h"
#include "velka/plate_engine.h"
#include "velka/report_folder.h"

namespace plate::host {
namespace {

// Printed as it stands, so each line break and blank here reaches the user. It repeats
// kCurveSlots, kCurvePoints, the stream count and the exit statuses below in words, and must
// change with them.
constexpr const char* kHelp = R"(plate-host: checks, rates and designs chevron-plate heat exchangers.

  plate-host check CASE        check the inputs and print them, completed with their defaults
  plate-host run CASE          calculate the case and print the results
  plate-host run --deck DECK   the same for the first case of a keyword deck
  plate-host import DECK       print the first case of a keyword deck as a CASE

  --out DIR   the folder of the report files, made if need be (default: the temporary folder)
  --help      this text

A CASE is a text file of named values in SI units, or - for standard input:

  PlateProgMode = 2                 # a comment
  OutletTemperature = 323.15 -      # streams 1 and 2; a dash is an empty element
  PlateName = "User Defined"
  PressureReference[1] = 3e5 2.5e5  # [stream]: the pressure of each of up to 5 property curves
  Temperature[1,2] = 300 320 340    # [stream,curve]: up to 24 points

Results go to standard output in the same form; empty keys are left out. The engine's monitor goes to standard error
as lines "status CODE text" and "message NUMBER ...", the latter with the message's category, the input that it refers
to and its parameters. check also names each input with status 6 (rejected) or 9 (missing). docs/keys.md lists the
keys and docs/messages.md explains the messages.

Exit status: 0 on success (run: the status QV9; check: no error found; import: a case came back); 1 when the case
failed; 2 for bad usage, an unreadable file, an unknown key or a malformed line.
)";

// The exit statuses promised in kHelp. main returns kBadUsage for every std::exception, so a case
// that merely failed must be returned as kCaseFailed, not thrown.
constexpr int kSucceeded = 0;
constexpr int kCaseFailed = 1;
constexpr int kBadUsage = 2;

/// What arVelkaMsgs begins with after an exception in the engine.
constexpr double kRunBrokeOff = 39.0;

struct Options {
  std::string command;
  std::string file;
  // Empty when --out was not given, and Perform then leaves the folder alone; ParseArguments
  // therefore refuses an empty name.
  std::string report_folder;
  bool deck = false;
  bool help = false;
};

[[noreturn]] void RejectUsage(const std::string& reason) {
  throw std::invalid_argument(reason + "; see plate-host --help");
}

Options ParseArguments(const std::vector<std::string>& arguments) {
  Options options;
  std::vector<std::string> words;
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (*argument == "--help") return {.help = true};
    if (*argument == "--deck") {
      options.deck = true;
    } else if (*argument == "--out") {
      // Steps on to the folder's name, and tests for the end before reading it. The next argument
      // is taken whatever it looks like: "--out --deck" names a folder "--deck".
      if (++argument == arguments.end() || argument->empty()) RejectUsage("--out needs a folder");
      options.report_folder = *argument;
    } else if (argument->starts_with("--")) {
      RejectUsage("unknown option " + *argument);
    } else {
      // A lone dash lands here too, since it does not start with two dashes; TransferCase reads it
      // as standard input.
      words.push_back(*argument);
    }
  }
  if (words.size() != 2) RejectUsage("expected a command and one file");
  options.command = words[0];
  options.file = words[1];
  if (options.deck && options.command != "run") RejectUsage("--deck goes with run");
  return options;
}

std::ifstream OpenToRead(const std::string& path) {
  std::ifstream file(path);
  // On some platforms a directory opens without an error, hence the second test.
  if (!file || std::filesystem::is_directory(path)) throw std::runtime_error(path + ": cannot be read");
  return file;
}

/// A folder that cannot be made costs the reports, not the results.
void ChooseReportFolder(const std::string& folder) {
  // With an error_code the call reports a failure instead of throwing; main would turn a throw
  // into kBadUsage. A folder that exists already is no failure.
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  if (failure) std::cerr << "plate-host: " << folder << ": " << failure.message() << '\n';
  SetReportFolder(folder);
}

class Host {
 public:
  int Check(const std::string& file) {
    if (!TransferCase(file)) return kCaseFailed;
    // Writes statuses and defaults into inputs_, so printing and DescribeFaultyInputs must follow
    // it. Its true result only means that the checks ran to the end, which is why success also
    // needs an empty fault list and no error message.
    const bool completed = engine_.CheckData(inputs_.scalars(), inputs_.arrays());
    WriteValues(std::cout, inputs_);
    const std::vector<std::string> faults = DescribeFaultyInputs(inputs_);
    for (const std::string& fault : faults) std::cerr << "input " << fault << '\n';
    return completed && faults.empty() && !monitor_.saw_error() ? kSucceeded : kCaseFailed;
  }

  int Run(const std::string& file, bool is_deck) {
    // Either path leaves a case in the engine: ImportDXI takes the place of TransferData, so a
    // deck is not transferred again.
    if (!(is_deck ? ImportDeck(file) : TransferCase(file))) return kCaseFailed;
    engine_.Execute();
    HostValues results(ResultKeys());
    engine_.TransferResults(results.scalars(), results.arrays());
    const bool broke_off = results.Number("arVelkaMsgs") == kRunBrokeOff;
    const bool succeeded = monitor_.run_succeeded() && !broke_off;
    // Starts with # so that the output still reads as a case file, where that begins a comment.
    if (!succeeded) std::cout << "# THE CASE FAILED. These values are only what it had reached.\n";
    WriteValues(std::cout, results);
    if (broke_off) std::cerr << "plate-host: the run broke off inside the engine\n";
    // A failed run that closed with QV6 has written its reports too; one that stopped at its input
    // has only the listing.
    std::cerr << (monitor_.run_closed() ? "report files (FNAME.QVL, V, P and F) go to "
                                        : "the listing (FNAME.QVL) goes to ")
              << ReportFolder() << '\n';
    return succeeded ? kSucceeded : kCaseFailed;
  }

  int Import(const std::string& deck) {
    if (!ImportDeck(deck)) return kCaseFailed;
    WriteValues(std::cout, inputs_);
    return kSucceeded;
  }

 private:
  bool TransferCase(const std::string& file) {
    if (file == "-") {
      ReadCase(std::cin, "standard input", inputs_);
    } else {
      std::ifstream text = OpenToRead(file);
      ReadCase(text, file, inputs_);
    }
    if (engine_.TransferData(inputs_.scalars(), inputs_.arrays())) return true;
    std::cerr << "plate-host: " << file << ": NumberOfCurves names more curves than can be handed over\n";
    return false;
  }

  /// The engine sends defaults whatever it read, so a case is known by its process data.
  bool ImportDeck(const std::string& deck) {
    // Opened only for the exception it throws on an unreadable file, as ImportDXI returns nothing.
    // The temporary stream closes before the engine is given the path.
    OpenToRead(deck);
    engine_.ImportDXI(deck.c_str(), inputs_.scalars(), inputs_.arrays());
    // One of the four is enough: a deck that gives just FlowRate counts as a case.
    for (const char* key : {"FlowRate", "InletTemperature", "InletMassQuality", "InletPressure"}) {
      if (inputs_.Size(key) > 0) return true;
    }
    std::cerr << "plate-host: " << deck << ": holds no case\n";
    return false;
  }

  // Declared before engine_, so it is listening when the engine's constructor runs and still there
  // when its destructor does.
  PrintingMonitor monitor_{std::cerr};
  CPlateEngine engine_;
  HostValues inputs_{InputKeys()};
};

int Perform(const Options& options) {
  if (options.help) {
    std::cout << kHelp;
    return kSucceeded;
  }
  if (!options.report_folder.empty()) ChooseReportFolder(options.report_folder);
  if (options.command == "check") return Host().Check(options.file);
  if (options.command == "run") return Host().Run(options.file, options.deck);
  if (options.command == "import") return Host().Import(options.file);
  RejectUsage("unknown command " + options.command);
}

}  // namespace
}  // namespace plate::host

int main(int argc, char** argv) {
  try {
    const int status = plate::host::Perform(plate::host::ParseArguments({argv + 1, argv + argc}));
    // A full disk may show only when the buffer is written out. Without this test, lost results
    // would still return 0.
    if (!std::cout.flush()) throw std::runtime_error("the output could not be written");
    return status;
  } catch (const std::exception& fault) {
    std::cerr << "plate-host: " << fault.what() << '\n';
    return plate::host::kBadUsage;
  }
}
