/*
 * Pulls the drawn text lines out of a PDF by plain string searching. objects splits the file into
 * numbered objects, each with its dictionary text and, when it has one, its stream, inflated when
 * marked FlateDecode. pdfTextLines first builds a glyph-to-text map for each font named in a /Font
 * resource dictionary, from that font's ToUnicode CMap (readCMap, tokens, spell). It then
 * tokenizes each page's content stream, starts a new line at every BT, follows the current font
 * through Tf, and appends the decoded glyphs of the hex strings gathered before each Tj or TJ.
 * Glyph codes are read four hex digits at a time.
 */
#include "platform/cups_pdf_text.h"

#include <QByteArray>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

namespace cupstest {

namespace {

// dict holds the text between the object header and its stream keyword or endobj; stream stays
// empty for objects without one.
struct Object {
    std::string dict;
    std::optional<std::string> stream;
};

// Every "N G obj ... endobj" of the file, by number.
std::map<int, Object> objects(const std::string& pdf) {
    std::map<int, Object> all;
    size_t pos = 0;
    while ((pos = pdf.find(" obj", pos)) != std::string::npos) {
        // "N G obj": walk back over the generation and the number.
        size_t start = pdf.rfind('\n', pos);
        start = start == std::string::npos ? 0 : start + 1;
        int number = 0;
        try {
            // stoi reads only the leading number, so "12 0" gives 12; a line that does not start
            // with a number throws, and the search moves past this match.
            number = std::stoi(pdf.substr(start, pos - start));
        } catch (...) {
            pos += 4;
            continue;
        }
        size_t body = pos + 4;
        size_t end = pdf.find("endobj", body);
        if (end == std::string::npos) break;
        Object obj;
        size_t streamAt = pdf.find("stream", body);
        // A stream keyword past endobj belongs to a later object, so it counts only before end.
        if (streamAt != std::string::npos && streamAt < end) {
            obj.dict = pdf.substr(body, streamAt - body);
            size_t data = streamAt + 6;
            if (pdf.compare(data, 2, "\r\n") == 0)
                data += 2;
            else if (pdf[data] == '\n')
                data += 1;
            size_t stop = pdf.rfind("endstream", end);
            std::string raw = pdf.substr(data, stop - data);
            if (obj.dict.find("/FlateDecode") != std::string::npos) {
                // qUncompress wants the zlib data after a 4-byte size hint;
                // it grows its buffer when the hint is too small.
                QByteArray framed("\x00\x01\x00\x00", 4);
                framed.append(raw.data(), qsizetype(raw.size()));
                // qUncompress returns an empty array on bad data, which leaves an empty stream.
                QByteArray plain = qUncompress(framed);
                raw.assign(plain.constData(), size_t(plain.size()));
            }
            obj.stream = raw;
        } else {
            obj.dict = pdf.substr(body, end - body);
        }
        all[number] = std::move(obj);
        pos = end;
    }
    return all;
}

// The object a "/Key N 0 R" entry refers to, or 0.
int reference(const std::string& dict, const std::string& key) {
    size_t at = dict.find(key + " ");
    if (at == std::string::npos) return 0;
    try {
        // stoi reads the object number and stops at the space before the generation; a value that
        // is not a number, such as an array, throws and gives 0.
        return std::stoi(dict.substr(at + key.size() + 1));
    } catch (...) {
        return 0;
    }
}

unsigned hexValue(const std::string& hex) {
    return unsigned(std::stoul(hex.empty() ? "0" : hex, nullptr, 16));
}

// The characters of a UTF-16BE hex string, in ASCII.
std::string spell(const std::string& hex) {
    std::string out;
    // Each group of four hex digits is one UTF-16 unit, and a trailing group shorter than four is
    // ignored; "0041FB01" spells "Afi".
    for (size_t i = 0; i + 4 <= hex.size(); i += 4) {
        unsigned u = hexValue(hex.substr(i, 4));
        static const char* const ligatures[] = {"ff", "fi", "fl", "ffi", "ffl"};
        if (u >= 0xFB00 && u <= 0xFB04)
            out += ligatures[u - 0xFB00];
        else if (u == 0x09 || u == 0xA0)
            out += ' ';
        else
            out += u >= 0x20 && u < 0x7F ? char(u) : '?';
    }
    return out;
}

// Tokens of a content stream or a CMap: <hex>, [ and ] alone, the rest by white space.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> all;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '<' && i + 1 < text.size() && text[i + 1] != '<') {
            // Reached only for a single '<'; "<<" opens a dictionary and is left to the word
            // branch.
            size_t end = text.find('>', i);
            if (end == std::string::npos) break;
            all.push_back(text.substr(i, end - i + 1));
            i = end + 1;
        } else if (c == '[' || c == ']') {
            all.emplace_back(1, c);
            ++i;
        } else {
            size_t end = i;
            // A word ends at white space, at a bracket, or at a '<' that is not its own first
            // character.
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
                   text[end] != '[' && text[end] != ']' && !(text[end] == '<' && end > i))
                ++end;
            all.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return all;
}

std::string inner(const std::string& hexToken) {
    return hexToken.substr(1, hexToken.size() - 2);
}

// glyph -> characters, from "bfchar" and "bfrange" sections.
std::map<unsigned, std::string> readCMap(const std::string& cmap) {
    std::map<unsigned, std::string> map;
    std::vector<std::string> t = tokens(cmap);
    std::string section;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == "beginbfchar" || t[i] == "beginbfrange") {
            section = t[i];
        } else if (t[i] == "endbfchar" || t[i] == "endbfrange") {
            section.clear();
        } else if (section == "beginbfchar" && i + 1 < t.size()) {
            // bfchar entries come in pairs: the source glyph, then the destination text.
            map[hexValue(inner(t[i]))] = spell(inner(t[i + 1]));
            ++i;
        } else if (section == "beginbfrange" && i + 2 < t.size()) {
            unsigned lo = hexValue(inner(t[i])), hi = hexValue(inner(t[i + 1]));
            // The array form lists one destination per glyph and stops at ] when the array is
            // shorter than the range; i is left on the ], so the loop's ++i steps past it.
            if (t[i + 2] == "[") {
                size_t j = i + 3;
                for (unsigned g = lo; g <= hi && j < t.size() && t[j] != "]"; ++g, ++j)
                    map[g] = spell(inner(t[j]));
                while (j < t.size() && t[j] != "]")
                    ++j;
                i = j;
            } else {
                // The other form counts the destination up with the glyph: <0003> <0005> <0041>
                // maps glyphs 3, 4 and 5 to A, B and C.
                unsigned first = hexValue(inner(t[i + 2]));
                for (unsigned g = lo; g <= hi; ++g) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "%04X", first + (g - lo));
                    map[g] = spell(hex);
                }
                i += 2;
            }
        }
    }
    return map;
}

} // namespace

bool isPdf(const std::string& bytes) {
    // The header must sit at offset 0; the end marker may be anywhere in the bytes.
    return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF") != std::string::npos;
}

std::vector<std::string> pdfTextLines(const std::string& pdf) {
    std::map<int, Object> all = objects(pdf);

    // Font resource names ("/F7") -> their glyph maps.
    std::map<std::string, std::map<unsigned, std::string>> fonts;
    for (const auto& [number, obj] : all) {
        // Only an inline resource dictionary is read, up to its first >>, as groups of four tokens
        // such as /F7 12 0 R.
        size_t at = obj.dict.find("/Font <<");
        if (at == std::string::npos) continue;
        size_t end = obj.dict.find(">>", at);
        std::vector<std::string> t = tokens(obj.dict.substr(at + 8, end - at - 8));
        for (size_t i = 0; i + 3 < t.size(); i += 4) {
            auto font = all.find(std::atoi(t[i + 1].c_str()));
            if (font == all.end()) continue;
            auto cmap = all.find(reference(font->second.dict, "/ToUnicode"));
            // A font with no ToUnicode stream gets no map, and text drawn in it is skipped below.
            if (cmap != all.end() && cmap->second.stream) fonts[t[i]] = readCMap(*cmap->second.stream);
        }
    }

    std::vector<std::string> lines;
    for (const auto& [number, page] : all) {
        size_t type = page.dict.find("/Type /Page");
        // "/Type /Page" is also the start of "/Type /Pages", the page tree nodes, which the
        // 12-character compare rules out.
        if (type == std::string::npos || page.dict.compare(type, 12, "/Type /Pages") == 0) continue;
        auto content = all.find(reference(page.dict, "/Contents"));
        if (content == all.end() || !content->second.stream) continue;
        std::vector<std::string> t = tokens(*content->second.stream);
        const std::map<unsigned, std::string>* font = nullptr;
        std::vector<std::string> pending; // hex strings before their operator
        for (size_t i = 0; i < t.size(); ++i) {
            const std::string& tok = t[i];
            if (tok == "BT") {
                // Every text object opens a line, even one that draws nothing, so empty entries
                // can appear.
                lines.emplace_back();
            } else if (tok == "Tf" && i >= 2) {
                // Operands come before Tf, so in "/F7 12 Tf" the name is two tokens back; an
                // unknown name clears the font.
                auto f = fonts.find(t[i - 2]);
                font = f == fonts.end() ? nullptr : &f->second;
            } else if (tok.size() >= 2 && tok[0] == '<') {
                pending.push_back(inner(tok));
            } else if ((tok == "Tj" || tok == "TJ") && font && !lines.empty()) {
                for (const std::string& hex : pending)
                    for (size_t k = 0; k + 4 <= hex.size(); k += 4) {
                        auto g = font->find(hexValue(hex.substr(k, 4)));
                        // A glyph missing from the map is written as ?.
                        lines.back() += g == font->end() ? "?" : g->second;
                    }
                pending.clear();
            } else if (tok != "[" && tok != "]" && !std::isdigit(static_cast<unsigned char>(tok[0])) &&
                       tok[0] != '-' && tok[0] != '.') {
                pending.clear();
            }
        }
    }
    return lines;
}

} // namespace cupstest
