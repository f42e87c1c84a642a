#include "TextOps.h"

namespace xuhopsi {

std::string middle(std::string_view, std::int64_t, std::int64_t) { return {}; }
std::string rightPart(std::string_view, std::int64_t) { return {}; }
std::string repeated(std::int64_t, char) { return {}; }
std::int64_t search(std::string_view, std::string_view, std::int64_t) { return 0; }
void overwrite(std::string&, std::int64_t, std::string_view) {}
std::string withoutLeadingBlanks(std::string_view text) { return std::string(text); }
std::string upperCase(std::string_view text) { return std::string(text); }

}  // namespace xuhopsi
