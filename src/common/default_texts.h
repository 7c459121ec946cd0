#pragma once
// The default texts a first run writes when allsetting.txt or tax.txt is
// missing. Each is returned without the extra line break the writer adds.
#include <string>

namespace pos {

// Default settings record of the main screen and the editor: 4,354
// characters, a written record with a line break before each menu name.
const std::string& defaultSettingsText();

// Default tax table of the main screen and the editor: 149 lines "key::",
// every rate empty.
const std::string& defaultTaxText();

// Older default settings text of the compact and retail screens: 2,815
// characters in 152 lines, fields 0 to 291 followed by a note to the user.
const std::string& olderDefaultSettingsText();

} // namespace pos
