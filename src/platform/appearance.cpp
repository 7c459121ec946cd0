#include "platform/appearance.h"

#include "common/strings.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <algorithm>
#include <string>

namespace platform {

QColor toQColor(ui::Colour c, const QPalette& palette) {
    if (c >= 0) return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    switch (c & 0xFF) {
    case 15: // button face
        return palette.color(QPalette::Button);
    case 2:  // active caption
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 5: // window background
        return palette.color(QPalette::Base);
    case 7: // menu text
    case 8: // window text
        return palette.color(QPalette::Text);
    case 9:  // caption text
    case 14: // highlight text
        return palette.color(QPalette::HighlightedText);
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // 3D highlight
        return palette.color(QPalette::Light);
    case 21: // 3D dark shadow
        return palette.color(QPalette::Shadow);
    case 22: // 3D light
        return palette.color(QPalette::Midlight);
    case 23: // tool tip text
        return palette.color(QPalette::ToolTipText);
    case 24: // tool tip background
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

bool namesFixedPitchFace(const std::string& name) {
    const std::string lower = pos::lowerCase(name);
    return lower == "consolas" || lower == "courier" || lower == "courier new" || lower == "lucida console" ||
           lower.find("mono") != std::string::npos;
}

namespace {

// The face that stands in for a family that is not fixed-pitch here, found
// once per family: empty when the family is fixed-pitch itself.
QString fixedPitchStandIn(const QFont& font) {
    static QHash<QString, QString> standIns;
    auto it = standIns.constFind(font.family());
    if (it != standIns.constEnd()) return *it;
    QString standIn;
    if (!QFontInfo(font).fixedPitch()) {
        standIn = QStringLiteral("Monospace");
        const QStringList installed = QFontDatabase::families();
        for (const char* face : {"DejaVu Sans Mono", "Liberation Mono"}) {
            QFont candidate(font);
            candidate.setFamily(QString::fromLatin1(face));
            if (installed.contains(candidate.family()) && QFontInfo(candidate).fixedPitch()) {
                standIn = candidate.family();
                break;
            }
        }
    }
    standIns.insert(font.family(), standIn);
    return standIn;
}

} // namespace

QFont withFixedPitch(QFont font) {
    const QString standIn = fixedPitchStandIn(font);
    if (standIn.isEmpty()) return font;
    font.setFamily(standIn);
    if (standIn == QLatin1String("Monospace")) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    return font;
}

QFont toQFont(const ui::Font& f) {
    std::string name = pos::lowerCase(f.name);
    QFont font;
    if (name.empty() || name == "ms sans serif" || name == "ms shell dlg" || name == "microsoft sans serif") {
        font.setFamily(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
    } else {
        // No style hint: a face that is not installed then gets the system's
        // substitute of its own kind (Arial a face of the same widths, Arial
        // Narrow a narrow one) rather than the plain sans-serif face.
        font.setFamily(QString::fromLatin1(f.name.c_str()));
    }
    // Nothing smaller than 7 points: text on a touch screen is read from a
    // step away.
    font.setPointSizeF(f.size > 0 ? std::max(f.size, 7.0) : 8.25);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    // The receipt on screen keeps its columns as on paper.
    if (namesFixedPitchFace(f.name)) font = withFixedPitch(font);
    return font;
}

} // namespace platform
