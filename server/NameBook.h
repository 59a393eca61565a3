#pragma once
// Display names drawn from word lists in the player's language ("Swift
// Otter", "Flinke Eule", "Nutria Veloz", "Смелая Сова"): an adjective agreeing
// with an animal, in the language's order. There is no free text, so
// there is nothing to moderate. The lists are names.json, built into the server.
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class NameBook {
 public:
  // The built-in lists.
  static const NameBook& BuiltIn();
  // Throws std::runtime_error naming what is wrong with `json`.
  static NameBook FromJson(std::string_view json);

  bool Knows(std::string_view language) const { return books_.count(language) > 0; }
  // The languages it has lists for ("de", "en", ...).
  const std::vector<std::string>& languages() const { return languages_; }
  // A name in `language`; English for a language it does not know.
  std::string Draw(std::string_view language, std::mt19937_64& random) const;
  // Every name `language` can give.
  size_t Count(std::string_view language) const;

 private:
  struct Noun {
    std::string word;
    std::string gender;
  };
  struct Book {
    bool nounFirst = false;
    std::vector<std::map<std::string, std::string>> adjectives;  // gender -> form
    std::vector<Noun> nouns;
  };
  const Book& BookFor(std::string_view language) const;

  std::map<std::string, Book, std::less<>> books_;
  std::vector<std::string> languages_;
};

}  // namespace server
