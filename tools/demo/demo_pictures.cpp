// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_game.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace demo {
namespace {

// Every picture is 640 by 480 pixels. The motif coordinates in drawMotif are absolute pixels
// chosen for this frame, so changing either size moves the motifs off centre rather than scaling
// them.
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Chooses which insignia drawPlane paints on both wings; None leaves the wings plain.
enum class Marking { None, Roundel, Cross };

// Paints three concentric discs at 100%, 66% and 36% of the radius, largest first, so each smaller
// disc covers the middle of the one before. A radius of 100 gives rings out to 100, 66 and 36
// pixels. With no pen there is no outline, and the painter is left with no pen and the last brush,
// so callers set their own state afterwards.
void drawRoundel(QPainter& p, QPointF centre, double radius) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x3A, 0x93));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius * 0.66, radius * 0.66);
    p.setBrush(QColor(0xC8, 0x10, 0x2E));
    p.drawEllipse(centre, radius * 0.36, radius * 0.36);
}

// A white plus with arms reaching `size` from the centre and 0.7*size thick, then a black plus
// reaching 0.8*size and 0.36*size thick on top of it. This leaves a white border 0.2*size wide at
// the arm ends and 0.17*size along the sides.
void drawCross(QPainter& p, QPointF centre, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(centre.x() - size, centre.y() - size * 0.35, 2 * size, size * 0.7));
    p.drawRect(QRectF(centre.x() - size * 0.35, centre.y() - size, size * 0.7, 2 * size));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(centre.x() - size * 0.8, centre.y() - size * 0.18, 1.6 * size, size * 0.36));
    p.drawRect(QRectF(centre.x() - size * 0.18, centre.y() - size * 0.8, size * 0.36, 1.6 * size));
}

// A fighter seen from above, nose pointing along `heading` degrees (0 = up).
void drawPlane(QPainter& p, QPointF centre, double span, double heading, QColor colour,
               Marking marking = Marking::None) {
    // save and restore bracket the translate and rotate, so the caller's transform, pen and brush
    // come back unchanged. Everything below is in the plane's own frame: origin at `centre`, nose
    // towards negative y, tail towards positive y.
    p.save();
    p.translate(centre);
    p.rotate(heading);
    // s is half the span, so the wing tips sit at plus or minus s and every shape is a fraction of
    // s. For example, a span of 220 gives s = 110, with the tips 110 pixels either side of the
    // centre.
    const double s = span / 2;
    // The outline width grows with the span but never drops below 1 pixel. A span of 360 gives
    // 4.5, and a span of 90 gives 1.125.
    p.setPen(QPen(colour.darker(160), std::max(1.0, span / 80)));
    p.setBrush(colour);
    // Eight-point wing outline. The leading edge runs from y = -0.06s at the tips to -0.2s at the
    // root, and the trailing edge from 0.04s to 0.12s, so the wing is deepest at the fuselage.
    QPainterPath wing;
    wing.moveTo(-s, -0.06 * s);
    wing.lineTo(-0.1 * s, -0.2 * s);
    wing.lineTo(0.1 * s, -0.2 * s);
    wing.lineTo(s, -0.06 * s);
    wing.lineTo(s, 0.04 * s);
    wing.lineTo(0.1 * s, 0.12 * s);
    wing.lineTo(-0.1 * s, 0.12 * s);
    wing.lineTo(-s, 0.04 * s);
    wing.closeSubpath();
    p.drawPath(wing);
    QPainterPath tail;
    tail.moveTo(-0.08 * s, 0.58 * s);
    tail.lineTo(0.08 * s, 0.58 * s);
    tail.lineTo(0.32 * s, 0.66 * s);
    tail.lineTo(0.32 * s, 0.72 * s);
    tail.lineTo(-0.32 * s, 0.72 * s);
    tail.lineTo(-0.32 * s, 0.66 * s);
    tail.closeSubpath();
    p.drawPath(tail);
    // The fuselage is drawn after the wing and tail so that it covers their roots. Centred at 0.1s
    // with a half-length of 0.72s, it runs from y = -0.62s to 0.82s, just behind the propeller
    // line at -0.64s.
    p.drawEllipse(QPointF(0, 0.1 * s), 0.11 * s, 0.72 * s);
    p.setBrush(QColor(0x9C, 0xC8, 0xE8));
    p.drawEllipse(QPointF(0, -0.12 * s), 0.06 * s, 0.14 * s); // canopy
    // The propeller gets a heavier pen, span/60 but at least 1 pixel, so it stays visible on small
    // planes.
    p.setPen(QPen(Qt::black, std::max(1.0, span / 60)));
    p.drawLine(QPointF(-0.14 * s, -0.64 * s), QPointF(0.14 * s, -0.64 * s)); // propeller
    // Insignia go on last so they sit on top of the wings, at 0.62s either side of the centre
    // line. The pen and brush changes they make are undone by the restore below.
    if (marking == Marking::Roundel) {
        drawRoundel(p, QPointF(-0.62 * s, -0.03 * s), 0.1 * s);
        drawRoundel(p, QPointF(0.62 * s, -0.03 * s), 0.1 * s);
    } else if (marking == Marking::Cross) {
        drawCross(p, QPointF(-0.62 * s, -0.03 * s), 0.09 * s);
        drawCross(p, QPointF(0.62 * s, -0.03 * s), 0.09 * s);
    }
    p.restore();
}

// Four overlapping ellipses in one colour, all sized from `size`. The central one is 2*size wide
// and the side lobes extend past it, so the cloud spans roughly 2.8*size horizontally.
void drawCloud(QPainter& p, QPointF at, double size, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, size, size * 0.55);
    p.drawEllipse(at + QPointF(-size * 0.7, size * 0.15), size * 0.6, size * 0.4);
    p.drawEllipse(at + QPointF(size * 0.75, size * 0.1), size * 0.65, size * 0.42);
    p.drawEllipse(at + QPointF(size * 0.1, -size * 0.35), size * 0.55, size * 0.45);
}

// Paints one illustration over the sky gradient in absolute frame pixels. Each case sets its own
// pen and brush, and whatever the last one used is left on the painter for makePicture to
// override.
void drawMotif(QPainter& p, Motif motif) {
    const QColor olive(0x55, 0x6B, 0x2F);
    const QColor grey(0x70, 0x78, 0x80);
    switch (motif) {
    case Motif::None:
        drawPlane(p, QPointF(320, 260), 220, 20, grey);
        break;
    case Motif::Aircraft:
        drawPlane(p, QPointF(330, 260), 360, -25, olive, Marking::Roundel);
        break;
    case Motif::Planes:
        for (int i = 0; i < 4; ++i)
            drawPlane(p, QPointF(110 + 140 * i, 260), 110, 0, olive, Marking::Roundel);
        break;
    // A calendar sheet: a cream card 240 by 200 with a 50-pixel red header band. The large year is
    // centred in the lower 150 pixels, and the white range text in the header.
    case Motif::Year: {
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(QColor(0xFA, 0xF6, 0xE8));
        p.drawRect(QRectF(200, 150, 240, 200));
        p.setBrush(QColor(0xB0, 0x20, 0x20));
        p.drawRect(QRectF(200, 150, 240, 50));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(80);
        p.setFont(font);
        p.drawText(QRectF(200, 200, 240, 150), Qt::AlignCenter, QStringLiteral("1944"));
        font.setPixelSize(22);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(200, 150, 240, 50), Qt::AlignCenter, QStringLiteral("1940 \u2013 1945"));
        break;
    }
    // Order matters here. The glow fades to fully transparent at radius 140, then the 60-pixel sun
    // is drawn, and the dark ground strip from y = 330 is painted over the lower half of both, so
    // the sun sits on the horizon.
    case Motif::TimeOfDay: {
        QRadialGradient glow(QPointF(420, 330), 140);
        glow.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
        glow.setColorAt(1, QColor(0xFF, 0x90, 0x30, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(420, 330), 140, 140);
        p.setBrush(QColor(0xFF, 0xC0, 0x30));
        p.drawEllipse(QPointF(420, 330), 60, 60);
        p.setBrush(QColor(0x20, 0x30, 0x20));
        p.drawRect(QRectF(0, 330, kWidth, 150));
        p.setBrush(QColor(0xF0, 0xF0, 0xD0));
        QPainterPath moon;
        moon.addEllipse(QPointF(170, 200), 45, 45);
        QPainterPath bite;
        bite.addEllipse(QPointF(190, 185), 40, 40);
        // The crescent is the moon disc minus an offset disc; its brush is also used for the
        // stars.
        p.drawPath(moon.subtracted(bite));
        // Twelve star dots are scattered by the modular steps (i*7)%11 and (i*5)%9. For example, i
        // = 2 gives x = 40 + 23*3 = 109 and y = 130 + 15*1 = 145.
        for (int i = 0; i < 12; ++i)
            p.drawEllipse(QPointF(40 + 23 * ((i * 7) % 11), 130 + 15 * ((i * 5) % 9)), 2, 2);
        break;
    }
    // The dark cloud is drawn first so the light one overlaps it.
    case Motif::Weather:
        drawCloud(p, QPointF(220, 230), 90, QColor(0x60, 0x68, 0x70));
        drawCloud(p, QPointF(430, 200), 70, QColor(0xE8, 0xE8, 0xF0));
        // Fourteen rain streaks sit 12 pixels apart. Each one falls 40 pixels while slanting 10
        // pixels left, and (i%3)*10 staggers their starts so they do not line up.
        p.setPen(QPen(QColor(0x40, 0x60, 0xB0), 3));
        for (int i = 0; i < 14; ++i)
            p.drawLine(QPointF(140 + 12 * i, 300 + (i % 3) * 10),
                       QPointF(130 + 12 * i, 340 + (i % 3) * 10));
        break;
    // A factory block with two chimneys under a red target sight. The brush is cleared before the
    // rings so they stay outlines and the building shows through.
    case Motif::MissionType: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x50, 0x40, 0x38));
        p.drawRect(QRectF(180, 260, 280, 110));
        p.drawRect(QRectF(220, 190, 30, 70));
        p.drawRect(QRectF(290, 170, 30, 90));
        p.setPen(QPen(QColor(0xD0, 0x10, 0x10), 5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(320, 290), 110, 110);
        p.drawEllipse(QPointF(320, 290), 50, 50);
        p.drawLine(QPointF(320, 160), QPointF(320, 420));
        p.drawLine(QPointF(190, 290), QPointF(450, 290));
        break;
    }
    case Motif::Altitude: {
        p.setPen(QPen(Qt::white, 4));
        p.setBrush(QColor(0x10, 0x10, 0x10));
        p.drawEllipse(QPointF(320, 280), 120, 120);
        for (int i = 0; i < 10; ++i) {
            // Ten ticks at 36-degree steps, starting at the top because of the -pi/2 offset. For
            // example, i = 0 draws from (320, 180) to (320, 165). Since y grows downward, the long
            // needle at 0.5 rad points right and slightly down.
            const double a = i * 2 * std::numbers::pi / 10 - std::numbers::pi / 2;
            p.drawLine(QPointF(320 + 100 * std::cos(a), 280 + 100 * std::sin(a)),
                       QPointF(320 + 115 * std::cos(a), 280 + 115 * std::sin(a)));
        }
        p.setPen(QPen(QColor(0xFF, 0xD0, 0x40), 6));
        p.drawLine(QPointF(320, 280), QPointF(320 + 80 * std::cos(0.5), 280 + 80 * std::sin(0.5)));
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(QPointF(320, 280),
                   QPointF(320 + 60 * std::cos(-2.2), 280 + 60 * std::sin(-2.2)));
        break;
    }
    // A V of five planes, 110 pixels apart. Each step out from the leader moves 55 pixels back: i
    // = 0 sits at (320, 200), and i = 2 or -2 sit at x 540 or 100 with y = 310.
    case Motif::Formation:
        for (int i = -2; i <= 2; ++i)
            drawPlane(p, QPointF(320 + 110 * i, 200 + 55 * std::abs(i)), 100, 0, olive,
                      Marking::Roundel);
        break;
    case Motif::FriendlySkill:
        drawRoundel(p, QPointF(240, 280), 100);
        p.setPen(QPen(QColor(0xF0, 0xE0, 0x80), 14, Qt::SolidLine, Qt::RoundCap));
        // Three chevrons with their apex upward, each from (380, y+30) up to (440, y) and down to
        // (500, y+30), at y = 220, 265 and 310. Round caps close the joint at the apex.
        for (int i = 0; i < 3; ++i) {
            const double y = 220 + 45 * i;
            p.drawLine(QPointF(380, y + 30), QPointF(440, y));
            p.drawLine(QPointF(440, y), QPointF(500, y + 30));
        }
        break;
    case Motif::EnemyActivity:
        // Seven grey planes, all facing down. (i*3)%4 gives rows 0, 3, 2, 1, 0, 3, 2, which is y =
        // 190, 400, 330, 260, 190, 400, 330, and the headings cycle 180, 190, 200 so they do not
        // look pasted.
        for (int i = 0; i < 7; ++i)
            drawPlane(p, QPointF(90 + 75 * i, 190 + 70 * ((i * 3) % 4)), 90, 180 + 10 * (i % 3),
                      grey, Marking::Cross);
        break;
    case Motif::EnemySkill:
        drawCross(p, QPointF(240, 280), 100);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xD0, 0x40));
        for (int i = 0; i < 3; ++i) {
            QPolygonF star;
            // Ten vertices alternate between an outer radius of 30 and an inner radius of 12 every
            // 36 degrees, starting at the top, which makes a five-pointed star. The three stars
            // are stacked at y = 200, 280 and 360.
            for (int k = 0; k < 10; ++k) {
                const double r = k % 2 == 0 ? 30 : 12;
                const double a = k * std::numbers::pi / 5 - std::numbers::pi / 2;
                star << QPointF(450 + r * std::cos(a), 200 + 80 * i + r * std::sin(a));
            }
            p.drawPolygon(star);
        }
        break;
    case Motif::Flak: {
        p.setPen(Qt::NoPen);
        // Two translucent beams (alpha 70) rise from the bottom edge and meet near (330, 150).
        p.setBrush(QColor(0xFF, 0xFF, 0xC0, 70));
        p.drawPolygon(
            QPolygonF{QPointF(150, 480), QPointF(170, 480), QPointF(330, 150), QPointF(300, 140)});
        p.drawPolygon(
            QPolygonF{QPointF(470, 480), QPointF(490, 480), QPointF(360, 150), QPointF(330, 150)});
        // Nine smoke puffs at x = 120 to 520. (i*5)%4 cycles 0, 1, 2, 3, which is y = 180, 220,
        // 260, 300. Each gradient fades to transparent at its edge so the puffs blend into the
        // sky.
        for (int i = 0; i < 9; ++i) {
            const QPointF at(120 + 50 * i, 180 + 40 * ((i * 5) % 4));
            QRadialGradient puff(at, 30);
            puff.setColorAt(0, QColor(0x10, 0x10, 0x10));
            puff.setColorAt(0.6, QColor(0x30, 0x30, 0x30, 200));
            puff.setColorAt(1, QColor(0x30, 0x30, 0x30, 0));
            p.setBrush(puff);
            p.drawEllipse(at, 30, 30);
        }
        break;
    }
    }
}

// One row per picture. key and file feed the index text and file list; title, subtitle, rgb
// (packed 0xRRGGBB) and motif feed makePicture.
struct PictureSpec {
    const char* key;
    const char* file;
    const char* title;
    const char* subtitle;
    std::uint32_t rgb;
    Motif motif;
};

// The picture index in line order: line 1 the aircraft area, lines 2-12 the option rows.
constexpr PictureSpec kPictures[] = {
    {"Aircraft", "aircraft.jpg", "Aircraft", "Your aircraft, your support and the enemy", 0x7FA7CF,
     Motif::Aircraft},
    {"Planes", "planes.jpg", "Number of planes", "How many aircraft fly with you", 0x8FB3D9,
     Motif::Planes},
    {"Year", "year.jpg", "Year", "When the war is fought", 0xC9B88A, Motif::Year},
    {"Time", "time.jpg", "Time of day", "Dawn, day, dusk or night", 0x4A5A8A, Motif::TimeOfDay},
    {"Weather", "weather.jpg", "Weather", "Clear skies or cloud and rain", 0x9AA8B5,
     Motif::Weather},
    {"MissionType", "mission.jpg", "Mission type", "Escort, sweep, intercept or strike", 0xB5A58A,
     Motif::MissionType},
    {"Altitude", "altitude.jpg", "Altitude", "How high the mission flies", 0x6F9FD8,
     Motif::Altitude},
    {"Formation", "formation.jpg", "Formation size", "How many aircraft in each flight", 0x87AFD7,
     Motif::Formation},
    {"FriendlySkill", "friendly_skill.jpg", "Friendly skill", "How well your wingmen fly", 0x7FA88F,
     Motif::FriendlySkill},
    {"EnemyActivity", "enemy_activity.jpg", "Enemy Activity", "How many enemies are about",
     0xA8A8A0, Motif::EnemyActivity},
    {"EnemySkill", "enemy_skill.jpg", "Enemy skill", "How well the enemy fights", 0xA89080,
     Motif::EnemySkill},
    {"AAA", "aaa.jpg", "AAA", "Anti-aircraft fire over the target", 0x6A7080, Motif::Flak},
};

} // namespace

QImage makePicture(const QString& title, const QString& subtitle, std::uint32_t rgb, Motif motif) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The mask drops any top byte. The image format stores no alpha, so the base colour is always
    // opaque.
    const QColor base(QRgb(rgb & 0xFFFFFF));
    // A vertical gradient from the base lightened 40% at the top to darkened at the bottom,
    // filling the whole frame before the motif is drawn over it.
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, base.lighter(140));
    sky.setColorAt(1, base.darker(150));
    p.fillRect(image.rect(), sky);

    drawMotif(p, motif);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(60);
    p.setFont(font);
    // Both text lines are drawn twice: first a 160-alpha black copy offset by 3 pixels (2 for the
    // subtitle) as a shadow, then white on top. The title box spans the width less 20-pixel
    // margins; the subtitle box ends 20 pixels above the bottom edge.
    const QRectF titleBox(20, 20, kWidth - 40, 90);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(titleBox.translated(3, 3), Qt::AlignHCenter | Qt::AlignVCenter, title);
    p.setPen(Qt::white);
    p.drawText(titleBox, Qt::AlignHCenter | Qt::AlignVCenter, title);

    font.setPixelSize(24);
    font.setBold(false);
    p.setFont(font);
    const QRectF subtitleBox(20, kHeight - 60, kWidth - 40, 40);
    p.setPen(QColor(0, 0, 0, 160));
    p.drawText(subtitleBox.translated(2, 2), Qt::AlignCenter, subtitle);
    p.setPen(Qt::white);
    p.drawText(subtitleBox, Qt::AlignCenter, subtitle);
    return image;
}

// Encodes into an in-memory buffer at quality 85. It returns an empty array when saving fails, so
// callers can only detect failure by checking for empty bytes.
QByteArray jpegBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 85))
        return {};
    return bytes;
}

// One "key=file" line per table row, in table order, each ending in CRLF. The first line is
// "Aircraft=aircraft.jpg\r\n". VorPic has no line.
QByteArray pictureIndex() {
    QByteArray text;
    for (const PictureSpec& spec : kPictures)
        text += QByteArray(spec.key) + '=' + spec.file + "\r\n";
    return text;
}

// File names in the same order as pictureIndex, again without VorPic.
QStringList pictureFiles() {
    QStringList files;
    for (const PictureSpec& spec : kPictures)
        files << QString::fromLatin1(spec.file);
    return files;
}

// The pictures of the QEX folder, by file name; "VorPic" stands in for a missing one.
std::vector<std::pair<QString, QImage>> demoPictures() {
    // One image per table row, in table order, then VorPic last, for 13 entries from the 12 rows.
    // Every call renders all images again.
    std::vector<std::pair<QString, QImage>> pictures;
    for (const PictureSpec& spec : kPictures)
        pictures.emplace_back(QString::fromLatin1(spec.file),
                              makePicture(QString::fromLatin1(spec.title),
                                          QString::fromLatin1(spec.subtitle), spec.rgb,
                                          spec.motif));
    pictures.emplace_back(QStringLiteral("VorPic"),
                          makePicture(QStringLiteral("Sortie"),
                                      QStringLiteral("Build a mission, then fly it"), 0x7A8FA6,
                                      Motif::None));
    return pictures;
}

} // namespace demo
