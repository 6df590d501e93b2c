#include "files/data_file.h"

#include "theory/field_fit.h"

namespace files {

namespace {

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace

bool hasMarker(std::string_view text) {
    const std::string_view head = withoutByteOrderMark(text).substr(0, kMarker.size());
    return head == kMarker || head == "harmovel:";
}

DataText parseInString(std::string_view text) {
    DataText r;
    if (!hasMarker(text)) return r;
    text = withoutByteOrderMark(text);
    r.marker = true;
    const std::size_t length = text.size();
    std::size_t p = kMarker.size();
    int n = 0;
    // The first field is the family, whatever it holds; an empty family text is still the
    // family, so the records after it are read as records.
    bool familyRead = false;
    while (p < length) {
        const std::size_t q = text.find(';', p);
        if (q == std::string_view::npos) {
            // A trailing line end, or a field left open that is dropped.
            r.whole = text.find_first_not_of("\r\n", p) == std::string_view::npos;
            return r;
        }
        const std::string_view token = text.substr(p, q - p);
        if (!familyRead) {
            familyRead = true;
            r.settingsfamily = token;
            const std::size_t end = q + 1 + kSettingsLength;
            if (end >= length || text[end] != ';') {
                r.failed = true;
                break;
            }
            r.settingsstring = text.substr(q + 1, kSettingsLength);
            r.settings = decodeSettings(r.settingsfamily, *r.settingsstring);
            p = end + 1;
            continue;
        }
        // A record is taken whole or not at all; a 52nd has no slot to go to.
        const std::size_t end = q + 1 + kRecordDataLength;
        if (n == kCustomSlots || end >= length || text[end] != ';') {
            r.failed = true;
            break;
        }
        const auto slot = static_cast<std::size_t>(n++);
        r.names[slot] = token;
        r.data[slot] = text.substr(q + 1, kRecordDataLength);
        p = end + 1;
    }
    r.whole = !r.failed;
    return r;
}

OutString buildOutString(CustomSlots& names, CustomSlots& data, const SettingsSnapshot& snapshot) {
    datablankelim(names, data);
    OutString out;
    std::string& t = out.outtext;
    t = kMarker;
    t += snapshot.settingsfamily + ";" + snapshot.settingsstring + ";";
    for (std::size_t i = 0; i < names.size() && !names[i].empty(); ++i) {
        if (data[i].size() != kRecordDataLength) {
            out.shortSlot = static_cast<int>(i);
            break;
        }
        t += names[i] + ";" + data[i] + ";";
    }
    return out;
}

std::string lengthMessage(int slot) {
    return "option data for custom information: " + theory::signedNumber(slot) +
           "\nis not the right length.  Caution, data\nfile may be cut short";
}

}  // namespace files
