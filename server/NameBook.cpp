/*
 * Parses word lists per language into books and draws names from them as a random adjective and
 * noun. The parser checks what drawing relies on, so drawing needs no checks of its own, and
 * threads can share a loaded book, as a draw changes only the caller's generator.
 */
#include "server/NameBook.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/platform/JsonMapping.h"
#include "server/BuiltInNames.h"

namespace server {

namespace {

std::runtime_error Bad(const std::string& what) {
  return std::runtime_error("the name lists: " + what);
}

}  // namespace

const NameBook& NameBook::BuiltIn() {
  // Parsed at the first call, once even if threads race; bad lists throw there.
  static const NameBook book = FromJson(BuiltInNamesJson());
  return book;
}

NameBook NameBook::FromJson(std::string_view json) {
  std::string error;
  const auto document = engine::ParseJson(json, &error);
  if (!document || !document->is_object()) throw Bad("not a JSON object " + error);
  NameBook names;
  for (const auto& [language, lists] : document->items()) {
    Book book;
    try {
      book.nounFirst = lists.at("nounFirst").get<bool>();
      for (const auto& noun : lists.at("nouns")) {
        book.nouns.push_back(
            {noun.at("word").get<std::string>(), noun.at("gender").get<std::string>()});
      }
      for (const auto& forms : lists.at("adjectives")) {
        book.adjectives.push_back(forms.get<std::map<std::string, std::string>>());
      }
    } catch (const nlohmann::json::exception& e) {
      throw Bad(language + ": " + e.what());
    }
    if (book.nouns.empty() || book.adjectives.empty()) throw Bad(language + " has no words");
    for (const Noun& noun : book.nouns) {
      for (const auto& forms : book.adjectives) {
        // Draw looks the form up with at(), which would throw for a missing gender.
        if (!forms.count(noun.gender)) {
          throw Bad(language + ": an adjective has no form for \"" + noun.word + "\"");
        }
      }
    }
    names.books_.emplace(language, std::move(book));
    names.languages_.push_back(language);
  }
  // BookFor falls back to this entry without testing that it exists.
  if (!names.Knows("en")) throw Bad("no English");
  return names;
}

const NameBook::Book& NameBook::BookFor(std::string_view language) const {
  const auto book = books_.find(language);
  return book != books_.end() ? book->second : books_.find("en")->second;
}

std::string NameBook::Draw(std::string_view language, std::mt19937_64& random) const {
  const Book& book = BookFor(language);
  // The empty lists refused by FromJson would make this a division by zero.
  const Noun& noun = book.nouns[random() % book.nouns.size()];
  const std::string& adjective = book.adjectives[random() % book.adjectives.size()].at(noun.gender);
  return book.nounFirst ? noun.word + " " + adjective : adjective + " " + noun.word;
}

size_t NameBook::Count(std::string_view language) const {
  const Book& book = BookFor(language);
  // 3 nouns and 4 adjectives give 12; words listed twice count twice.
  return book.nouns.size() * book.adjectives.size();
}

}  // namespace server
