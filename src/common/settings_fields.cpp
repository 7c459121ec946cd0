#include "common/settings_fields.h"

#include "common/default_texts.h"
#include "common/settings_record.h"

namespace pos::settings {

std::string defaultValue(int number) {
    // The editor's reading keeps the line break that starts each name.
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> f = readSettingsForEditor(defaultSettingsText());
        unescapeFields(f, 0, settingsFieldCount);
        return f;
    }();
    return number >= 0 && size_t(number) < fields.size() ? fields[size_t(number)] : std::string();
}

} // namespace pos::settings
