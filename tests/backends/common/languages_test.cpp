/*
 * Checks how the game's language is chosen, from a code on the command line or from the locale
 * variables. Codes are matched whatever their case and with either a hyphen or an underscore, and
 * come back in one spelling. The environment is passed in as a lookup function, so the cases need
 * not touch the real one.
 */
#include "backends/common/languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "backends/common/command_line.h"

namespace platform {
namespace {

TEST(Languages, CodesAreKnownInTheirUsualSpellings) {
  // Bare "pt" is unknown because only pt-BR is offered. A full locale such as "de_DE" is no code
  // either, although the environment's reader below does take the language out of one.
  const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
      {"en", "en"},
      {"de", "de"},
      {"DE", "de"},
      {"pt-BR", "pt-BR"},
      {"pt_BR", "pt-BR"},
      {"pt-br", "pt-BR"},
      {"pt", std::nullopt},
      {"nl", std::nullopt},
      {"", std::nullopt},
      {"d", std::nullopt},
      {"de_DE", std::nullopt},
  };
  for (const auto& [code, known] : cases) EXPECT_EQ(KnownLanguage(code), known) << code;
  EXPECT_EQ(LanguageList(), "en es fr de it pt-BR");
}

TEST(Languages, TheEnvironmentIsReadAsGettextReadsIt) {
  using Environment = std::map<std::string, std::string>;
  // LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE is looked at only once these name a
  // locale other than C or POSIX, so alone it chooses nothing; when it lists no known language,
  // the locale decides, as with nl beside en_GB.
  const std::pair<Environment, std::optional<std::string_view>> cases[] = {
      {{}, std::nullopt},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_CA.UTF-8@euro"}}, "fr"},
      {{{"LANG", "pt_BR.UTF-8"}}, "pt-BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, std::nullopt},  // the game's Portuguese is Brazil's
      {{{"LANG", "nl_NL.UTF-8"}}, std::nullopt},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, "it"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "it_IT"}, {"LC_ALL", "es_ES"}}, "es"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de"},  // set but empty counts as unset
      // LANGUAGE's list comes first, its first spoken language wins...
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "nl:pt_BR:fr"}}, "pt-BR"},
      {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "nl"}}, "en"},
      // ...but not in the C locale
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, std::nullopt},
      {{{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}, std::nullopt},
      {{{"LANGUAGE", "de"}}, std::nullopt},
  };
  for (const auto& [environment, language] : cases) {
    // Answers as getenv does: null for an unset variable, but an empty string for one set to
    // nothing, a difference the LC_ALL case needs. The pointers stay good because the map outlives
    // the call.
    const auto variable = [&](const char* name) -> const char* {
      const auto found = environment.find(name);
      return found == environment.end() ? nullptr : found->second.c_str();
    };
    std::string shown;
    for (const auto& [name, value] : environment) shown += name + "=" + value + " ";
    EXPECT_EQ(LanguageOfEnvironment(variable), language) << shown;
  }
}

TEST(Languages, TheCommandLineTakesAKnownCodeOnce) {
  const auto parse = [](std::vector<std::string_view> args) { return ParseCommandLine(args); };
  EXPECT_FALSE(parse({}).options.language);
  EXPECT_EQ(parse({"--language", "de"}).options.language, "de");
  EXPECT_EQ(parse({"--language=pt_BR"}).options.language, "pt-BR");
  // A missing value and an unknown code get the same message, which lists the codes in
  // LanguageList's order.
  const std::pair<std::vector<std::string_view>, std::string> refused[] = {
      {{"--language", "nl"}, "--language needs one of en es fr de it pt-BR (try --help)"},
      {{"--language"}, "--language needs one of en es fr de it pt-BR (try --help)"},
      {{"--language", "de", "--language", "fr"}, "--language given twice (try --help)"},
  };
  for (const auto& [args, error] : refused) {
    const CommandLine line = parse(args);
    EXPECT_EQ(line.action, CommandLine::Action::Reject);
    EXPECT_EQ(line.error, error);
  }
}

}  // namespace
}  // namespace platform
