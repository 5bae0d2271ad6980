// The run's language and the --lang option.
#include "console/lang.hpp"

namespace console {
namespace {

constexpr std::string_view kOption = "--lang";
constexpr std::string_view kValues = "en or it";

// The programs are single-threaded and make one run at a time.
Lang current = Lang::kItalian;

std::optional<Lang> language_named(std::string_view value) {
  if (value == "it") return Lang::kItalian;
  if (value == "en") return Lang::kEnglish;
  return std::nullopt;
}

}  // namespace

Lang run_language() { return current; }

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
  args = std::move(rest);
  return {};
}

}  // namespace console
