#pragma once
// Reads the records of one data file of assets/, checking every field against
// what the game can use. A fault is noted with the file, the record and the
// field ("stages.json: stage 3: ArrowInSimpleLevel[2] is 100000; ..."), and
// the field keeps its value; the caller decides what a fault stops. Fields the
// reader is not asked for are left alone.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

class DataFileReader {
 public:
  explicit DataFileReader(std::string file) : file_(std::move(file)) {}

  // The file's text as a JSON object; nothing, with a fault, when it is not one.
  std::optional<nlohmann::json> Parse(std::string_view text);
  // The array `field` of `object`; none, with a fault, when it is missing or no array.
  std::vector<nlohmann::json> Records(const nlohmann::json& object, const char* field);

  // The record the next fields belong to ("stage 3", "crossbow 0").
  void Record(std::string name) { record_ = std::move(name); }
  // A whole number from lowest to highest; a missing field keeps `value`.
  void Int(const nlohmann::json& record, const char* field, int lowest, int highest, int& value);
  // A list of such numbers.
  void Ints(const nlohmann::json& record, const char* field, int lowest, int highest,
            std::vector<int>& values);
  // A number from lowest to highest.
  void Number(const nlohmann::json& record, const char* field, double lowest, double highest,
              float& value);
  void Text(const nlohmann::json& record, const char* field, std::string& value);
  // A record of texts by language code, as the interface shows them: every
  // language a text, the first one there and not empty (it stands in for a
  // missing other). A missing field is a fault too.
  void Texts(const nlohmann::json& record, const char* field,
             const std::vector<std::string>& languages);
  // Notes a fault of the current record that no single field shows.
  void Fault(const std::string& field, const std::string& problem);

  const std::vector<std::string>& faults() const { return faults_; }

 private:
  bool Whole(const nlohmann::json& value, const std::string& field, int lowest, int highest,
             int& into);

  std::string file_, record_;
  std::vector<std::string> faults_;
};

}  // namespace scene
