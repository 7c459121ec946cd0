/*
 * Turns scenario text into tokens, renders values back in the same quoted, escaped form, and
 * splits dotted names into form, member, optional index and optional property. Every syntax
 * problem is reported by throwing ScriptError with a message, and no partial result is returned.
 * tokenize records each token's position in the line so a caller can recover the raw text, while
 * quote and parseTarget stand alone.
 */
#include "syntax.h"

#include <cctype>
#include <charconv>
#include <cstdio>

namespace script {

namespace {

// Only space and tab separate arguments, so a stray '\r' stays inside a token.
bool blank(char c) {
    return c == ' ' || c == '\t';
}

// Empty text is no name, so "Form." or ".x" fail in parseTarget.
bool isName(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalnum((unsigned char)c) && c != '_') return false;
    return true;
}

} // namespace

std::vector<Token> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0, n = line.size();
    // Each pass skips blanks and reads one token; a '#' where a token would start ends the line,
    // so `a #b` yields one token.
    while (true) {
        while (i < n && blank(line[i]))
            ++i;
        if (i >= n || line[i] == '#') break;
        Token t;
        t.begin = i;
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    t.text += c;
                    continue;
                }
                // A backslash as the last character leaves the quote unclosed, so the check below
                // reports a missing closing quote.
                if (i >= n) break;
                switch (char e = line[i++]) {
                case 'r':
                    t.text += '\r';
                    break;
                case 'n':
                    t.text += '\n';
                    break;
                case 't':
                    t.text += '\t';
                    break;
                case '"':
                    t.text += '"';
                    break;
                case '\\':
                    t.text += '\\';
                    break;
                default:
                    throw ScriptError(std::string("unknown escape \\") + e);
                }
            }
            if (!closed) throw ScriptError("missing closing quote");
            // `"a"b` is rejected, while `"a"#c` ends the token and begins a comment.
            if (i < n && !blank(line[i]) && line[i] != '#')
                throw ScriptError("a quoted argument must be followed by a blank");
        } else {
            while (i < n && !blank(line[i]) && line[i] != '#') {
                if (line[i] == '"') throw ScriptError("a quote inside an unquoted argument");
                t.text += line[i++];
            }
        }
        // Offsets are in bytes; a quoted token spans from its opening quote to just past its
        // closing one.
        t.end = i;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

std::string quote(std::string_view bytes) {
    std::string r = "\"";
    for (char ch : bytes) {
        unsigned char c = (unsigned char)ch;
        switch (c) {
        case '\r':
            r += "\\r";
            break;
        case '\n':
            r += "\\n";
            break;
        case '\t':
            r += "\\t";
            break;
        case '"':
            r += "\\\"";
            break;
        case '\\':
            r += "\\\\";
            break;
        default:
            // DEL and bytes from 0x80 are escaped too, e.g. 0xE9 becomes \xE9; the buffer holds
            // the four characters and the terminator.
            if (c < 0x20 || c >= 0x7f) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", c);
                r += buf;
            } else {
                r += ch;
            }
        }
    }
    return r + "\"";
}

// Example: "Sale.List(2).Text" gives form Sale, member List, index 2, property Text.
Target parseTarget(std::string_view text) {
    auto bad = [&]() -> ScriptError {
        return ScriptError("bad name '" + std::string(text) +
                           "' (expected form.control, form.control(index) or form.control.Property)");
    };
    size_t dot = text.find('.');
    if (dot == std::string_view::npos) throw bad();
    Target t;
    t.form = std::string(text.substr(0, dot));
    std::string_view rest = text.substr(dot + 1);
    size_t stop = rest.find_first_of(".(");
    t.member = std::string(rest.substr(0, stop));
    if (!isName(t.form) || !isName(t.member)) throw bad();
    if (stop == std::string_view::npos) return t;
    rest.remove_prefix(stop);
    if (rest.front() == '(') {
        size_t close = rest.find(')');
        if (close == std::string_view::npos) throw bad();
        std::string_view digits = rest.substr(1, close - 1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), t.index);
        // from_chars accepts a leading minus for int, so "(-1)" parses and is then refused by the
        // sign test; "()" fails as empty.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || t.index < 0)
            throw bad();
        rest.remove_prefix(close + 1);
        if (rest.empty()) return t;
    }
    // After the member or index only a dotted property may follow, so "a.b(1)c" is refused.
    if (rest.front() != '.') throw bad();
    t.property = std::string(rest.substr(1));
    // A property holding another dot, as in "a.b.c.d", is not a name and is refused.
    if (!isName(t.property)) throw bad();
    return t;
}

} // namespace script
