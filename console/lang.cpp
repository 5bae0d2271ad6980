// The run's language and the --lang option.
#include "console/lang.hpp"

#include "console/cli.hpp"

namespace console {
namespace {

// Keeps the run's language in one optional, which LanguageScope sets and restores, and takes
// --lang out of the arguments. language_and_info_options removes --lang first and then answers
// help or version under a scope of its own. That scope ends on return, so the language taken is
// handed back in `lang` but not yet in force.
constexpr std::string_view kOption = "--lang";
constexpr std::string_view kValues = "en or it";

// The programs are single-threaded and make one run at a time.
std::optional<Lang> current;

std::optional<Lang> language_named(std::string_view value) {
  if (value == "it") return Lang::kItalian;
  if (value == "en") return Lang::kEnglish;
  return std::nullopt;
}

}  // namespace

Lang run_language() { return current.value_or(Lang::kItalian); }
Lang run_language_or(Lang fallback) { return current.value_or(fallback); }

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  std::string out;
  const std::string_view* part = parts.begin();
  for (std::size_t at; (at = pattern.find("{}")) != std::string_view::npos; pattern.remove_prefix(at + 2)) {
    out.append(pattern.substr(0, at));
    // A "{}" with no part left is dropped: "{} of {}" with the one part "3" gives "3 of ".
    // Inserted parts are not searched for "{}" themselves.
    if (part != parts.end()) out.append(*part++);
  }
  out.append(pattern);
  return out;
}

// before_ may be empty, so leaving the outermost scope makes the fallbacks apply again.
LanguageScope::LanguageScope(Lang lang) : before_(current) { current = lang; }
LanguageScope::~LanguageScope() { current = before_; }

std::string take_language_option(std::vector<std::string>& args, std::optional<Lang>& lang) {
  const std::string what = "option '" + std::string(kOption) + "' ";
  std::vector<std::string> rest;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    const bool joined = a.starts_with(std::string(kOption) + "=");
    if (a != kOption && !joined) {
      rest.push_back(a);
      continue;
    }
    // `lang` doubles as the mark of an earlier --lang, so it must be unset on entry.
    if (lang) return what + "is given twice";
    std::string value;
    if (joined) {
      value = a.substr(kOption.size() + 1);
    } else if (k + 1 < args.size() && !args[k + 1].starts_with('-')) {
      value = args[++k];
    }
    if (value.empty()) return what + "needs " + std::string(kValues);
    lang = language_named(value);
    if (!lang) return what + "takes " + std::string(kValues) + ", not '" + value + "'";
  }
  // `args` is replaced only here; a refused command line leaves it as it was.
  args = std::move(rest);
  return {};
}

std::optional<int> language_and_info_options(std::vector<std::string>& args, std::optional<Lang>& lang,
                                             std::ostream& out, std::ostream& err, std::string_view program,
                                             std::string_view (*usage)()) {
  const std::string wrong = take_language_option(args, lang);
  if (!wrong.empty()) return command_line_error(err, program, wrong);
  // Must stand before usage() is called, or texts picked through run_language would default to
  // Italian.
  const LanguageScope help(help_language(lang));
  if (handle_info_option(args, out, program, usage())) return info_option_status(out, err);
  return std::nullopt;
}

}  // namespace console
