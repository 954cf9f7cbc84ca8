// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's built-in background picture (640 x 480, our own design) and writes it as
// the JPEG that the board library carries as a resource: board/resources/background.jpg.
// Usage: make-background-picture OUT.jpg

#include <QGuiApplication>
#include <QImage>

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cstdio>

// The picture shown behind the board and on the splash window until a picture of the data
// folder is shown: an evening sky with a fighter climbing past the sun, and the program's name.
namespace {

// Every drawing coordinate below is in pixels of this picture; the horizon at y = 360 is written
// out as a number in both drawSky and drawLand, so the two must change together.
constexpr int PictureWidth = 640;
constexpr int PictureHeight = 480;

// The sky fills only rows 0 to 359, above the horizon that drawLand starts at; the colour stops
// run from dark blue at the top to warm tones at the horizon.
void drawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0.0, QColor(0x0d, 0x1b, 0x3a));
    sky.setColorAt(0.45, QColor(0x2e, 0x4f, 0x86));
    sky.setColorAt(0.75, QColor(0x9c, 0x86, 0x9a));
    sky.setColorAt(0.92, QColor(0xf0, 0xa8, 0x5f));
    sky.setColorAt(1.0, QColor(0xfb, 0xd0, 0x8a));
    painter.fillRect(0, 0, PictureWidth, 360, sky);

    // The glow is centred on the sun and painted over the whole sky rectangle; its alpha falls
    // from 230 at the centre to 0 at radius 260, so beyond that the plain gradient shows
    // unchanged.
    QRadialGradient glow(QPointF(470, 330), 260);
    glow.setColorAt(0.0, QColor(255, 236, 190, 230));
    glow.setColorAt(0.08, QColor(255, 214, 140, 180));
    glow.setColorAt(0.4, QColor(250, 160, 90, 60));
    glow.setColorAt(1.0, QColor(250, 160, 90, 0));
    painter.fillRect(0, 0, PictureWidth, 360, glow);
    // Leaves the pen off, which drawCloud relies on when main calls it next.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 220));
    painter.drawEllipse(QPointF(470, 330), 18, 18);
}

// A soft cloud bank: overlapping puffs, lit from below by the low sun.
void drawCloud(QPainter& painter, QPointF at, double scale, int alpha) {
    // Each puff is {dx, dy, radius}, all multiplied by scale; at (330, 300) and scale 0.7 the puff
    // {38, -14, 42} lands at (356.6, 290.2) with radius 29.4.
    static constexpr std::array<std::array<double, 3>, 7> puffs = {{{0, 0, 34},
                                                                    {38, -14, 42},
                                                                    {82, -4, 36},
                                                                    {118, 6, 26},
                                                                    {-36, 8, 24},
                                                                    {58, 14, 30},
                                                                    {10, 16, 28}}};
    // No pen is set here, so the puffs take the caller's pen; with a pen on, every puff would get
    // an outline.
    for (const auto& puff : puffs) {
        const QPointF centre = at + QPointF(puff[0], puff[1]) * scale;
        const double radius = puff[2] * scale;
        // The gradient centre sits half a radius below the puff's centre and reaches 1.2 radii, so
        // each puff is brightest low down and fades to clear at its edge; each ellipse is 1.25
        // radii wide and 0.8 tall.
        QRadialGradient shade(centre + QPointF(0, radius * 0.5), radius * 1.2);
        shade.setColorAt(0.0, QColor(255, 196, 150, alpha));
        // Integer arithmetic: alpha 90 gives 67 here.
        shade.setColorAt(0.6, QColor(196, 150, 170, alpha * 3 / 4));
        shade.setColorAt(1.0, QColor(120, 110, 150, 0));
        painter.setBrush(shade);
        painter.drawEllipse(centre, radius * 1.25, radius * 0.8);
    }
}

void drawLand(QPainter& painter) {
    // The water runs from the horizon at y = 360 to the bottom edge, 120 rows.
    QLinearGradient sea(0, 360, 0, PictureHeight);
    sea.setColorAt(0.0, QColor(0xb0, 0x7a, 0x5a));
    sea.setColorAt(0.15, QColor(0x3a, 0x3c, 0x55));
    sea.setColorAt(1.0, QColor(0x10, 0x16, 0x26));
    painter.fillRect(0, 360, PictureWidth, PictureHeight - 360, sea);

    // Sun glitter on the water.
    for (int row = 0; row < 14; ++row) {
        // Rows spread out quadratically toward the viewer: row 0 sits at y 364 and row 13 at 364 +
        // 169 x 0.6 = 465.4, while the half-length grows from 10 to 55.5 and alpha falls by 9 per
        // row, from 150 to 33.
        const double y = 364 + row * row * 0.6;
        const double half = 10 + row * 3.5;
        painter.setPen(QPen(QColor(255, 220, 160, 150 - row * 9), 1.2));
        // Each streak reaches further left of the sun's x of 470 than right of it, by half times
        // 0.6.
        painter.drawLine(QPointF(470 - half, y), QPointF(470 + half * 0.6, y));
    }
    // The land shapes below are filled without outlines.
    painter.setPen(Qt::NoPen);

    // Distant low hills along the left half of the horizon, from x 0 to 360, closed back just
    // below the horizon line.
    QPainterPath far;
    far.moveTo(0, 362);
    far.cubicTo(60, 344, 110, 350, 160, 356);
    far.cubicTo(220, 340, 290, 352, 360, 362);
    far.lineTo(0, 364);
    far.closeSubpath();
    painter.setBrush(QColor(0x5a, 0x4a, 0x62));
    painter.drawPath(far);

    // The dark foreground coast fills the bottom-left corner and slopes down to meet the right
    // edge at y 470; the cliff gradient darkens it toward the bottom.
    QPainterPath coast;
    coast.moveTo(0, 480);
    coast.lineTo(0, 392);
    coast.cubicTo(70, 372, 150, 380, 210, 400);
    coast.cubicTo(260, 414, 300, 440, 380, 452);
    coast.cubicTo(460, 462, 560, 458, 640, 470);
    coast.lineTo(640, 480);
    coast.closeSubpath();
    QLinearGradient cliff(0, 380, 0, 480);
    cliff.setColorAt(0.0, QColor(0x2c, 0x2a, 0x38));
    cliff.setColorAt(1.0, QColor(0x0b, 0x0e, 0x16));
    painter.setBrush(cliff);
    painter.drawPath(coast);
}

// A single-engine fighter seen from the side, nose to the right, about 300 units long.
QPainterPath fighterWing() {
    // Coordinates are in the fighter's own frame: x runs from the tail near 0 to the spinner tip
    // at 300, and y grows downward, so negative y is above the centre line. The wing is a thin
    // lens from x 132 to 232.
    QPainterPath wing;
    wing.moveTo(132, 10);
    wing.cubicTo(150, 2, 214, 2, 232, 8);
    wing.cubicTo(214, 18, 150, 20, 132, 10);
    return wing;
}

QPainterPath fighterTailplane() {
    // A thin lens at the tail, from x -4 to 52, just above the centre line.
    QPainterPath tailplane;
    tailplane.moveTo(-4, -6);
    tailplane.cubicTo(10, -11, 40, -10, 52, -6);
    tailplane.cubicTo(40, -2, 10, -1, -4, -6);
    return tailplane;
}

QPainterPath fighterBody() {
    // The outline runs from the spinner tip back over the top, up and down the fin, and forward
    // along the belly to the tip again.
    QPainterPath body;
    body.moveTo(300, 1); // spinner tip
    body.cubicTo(299, -8, 292, -12, 282, -13);
    body.cubicTo(262, -15, 236, -17, 206, -17); // cowling
    body.cubicTo(196, -27, 184, -31, 168, -31); // windscreen and canopy
    body.cubicTo(154, -31, 144, -27, 136, -19);
    body.cubicTo(100, -17, 60, -12, 42, -10); // spine
    body.cubicTo(34, -30, 26, -48, 18, -52);  // fin leading edge
    body.cubicTo(10, -55, 2, -52, 0, -44);
    body.lineTo(-2, -6);
    body.cubicTo(-3, 0, 0, 4, 6, 5);
    body.cubicTo(50, 10, 100, 15, 142, 18);  // belly
    body.cubicTo(150, 23, 176, 23, 184, 18); // radiator
    body.cubicTo(220, 17, 260, 14, 284, 10);
    body.cubicTo(294, 9, 299, 6, 300, 1);
    body.closeSubpath();
    // Uniting the parts gives one outline, so the single skin fill covers fuselage, wing and
    // tailplane together.
    return body.united(fighterWing()).united(fighterTailplane());
}

void drawFighter(QPainter& painter, QPointF at, double scale, double angle, bool detailed) {
    // save and restore keep the caller's transform, pen and brush. The transforms apply in this
    // order, so at is where the fighter's local origin lands, angle turns it in degrees (negative
    // lifts the nose, since y points down), and scale sizes its 300 units: 0.16 gives about 48
    // pixels.
    painter.save();
    painter.translate(at);
    painter.rotate(angle);
    painter.scale(scale, scale);

    // The gradient is given in the fighter's own units, so it turns and scales with the aircraft.
    QLinearGradient skin(0, -40, 0, 25);
    skin.setColorAt(0.0, QColor(0x3c, 0x44, 0x52));
    skin.setColorAt(0.5, QColor(0x1c, 0x22, 0x2e));
    skin.setColorAt(1.0, QColor(0x0e, 0x12, 0x1a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin);
    painter.drawPath(fighterBody());

    // Only the near leader is drawn in detail; the small wingmen stay plain silhouettes.
    if (detailed) {
        // Canopy glass catching the sunset, exhausts, a panel line and the spinning propeller.
        QPainterPath canopy;
        // The glass sits inside the canopy bulge of the body outline, whose top reaches y -31 at x
        // 168.
        canopy.moveTo(198, -18);
        canopy.cubicTo(190, -25, 180, -29, 168, -29);
        canopy.cubicTo(156, -29, 148, -25, 142, -19);
        canopy.closeSubpath();
        QLinearGradient glass(140, -33, 200, -18);
        glass.setColorAt(0.0, QColor(0x6a, 0x7c, 0x9c));
        glass.setColorAt(1.0, QColor(0xf6, 0xc8, 0x8e));
        painter.setBrush(glass);
        painter.drawPath(canopy);
        painter.setPen(QPen(QColor(0x14, 0x18, 0x22), 1.4));
        // Two dark frame bars across the glass.
        painter.drawLine(QPointF(170, -29), QPointF(168, -18));
        painter.drawLine(QPointF(186, -26), QPointF(186, -18));

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0x9a, 0x4a, 200));
        // Three exhaust stubs at x 246, 256 and 266.
        for (int stub = 0; stub < 3; ++stub)
            painter.drawRoundedRect(QRectF(246 + stub * 10, -6, 6, 3), 1.5, 1.5);

        painter.setPen(QPen(QColor(0x8a, 0x96, 0xaa, 120), 1.2));
        painter.drawLine(QPointF(44, -12), QPointF(204, -19));
        // Wing and tailplane stand out from the fuselage by a lit leading edge.
        QLinearGradient wingSkin(0, 2, 0, 18);
        wingSkin.setColorAt(0.0, QColor(0x5a, 0x62, 0x74));
        wingSkin.setColorAt(0.4, QColor(0x2a, 0x31, 0x3e));
        wingSkin.setColorAt(1.0, QColor(0x12, 0x16, 0x20));
        // The wing and tailplane are drawn again over the filled body, with their own gradient and
        // a thin warm outline; otherwise they would merge with the fuselage of the same skin.
        painter.setPen(QPen(QColor(0xe8, 0xb0, 0x80, 150), 0.8));
        painter.setBrush(wingSkin);
        painter.drawPath(fighterWing());
        painter.drawPath(fighterTailplane());

        painter.setPen(Qt::NoPen);
        // The propeller disc is a narrow upright ellipse, 7 by 52, centred just ahead of the
        // spinner tip; its alpha rises toward the rim and drops to 0 at the very edge.
        QRadialGradient disc(QPointF(302, 1), 52);
        disc.setColorAt(0.0, QColor(200, 200, 210, 20));
        disc.setColorAt(0.85, QColor(200, 200, 210, 70));
        disc.setColorAt(1.0, QColor(200, 200, 210, 0));
        painter.setBrush(disc);
        painter.drawEllipse(QPointF(302, 1), 7, 52);
    }
    painter.restore();
}

void drawTitle(QPainter& painter) {
    // The style hint lets the font system fall back to some serif face when the named font is not
    // installed.
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setStyleHint(QFont::Serif);
    title.setPixelSize(50);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    const QRectF titleBox(0, 22, PictureWidth, 64);

    painter.setFont(title);
    // The shadow is drawn first, 3 pixels down and right in translucent black, and the cream title
    // goes on top of it.
    painter.setPen(QColor(0, 0, 0, 140));
    painter.drawText(titleBox.translated(3, 3), Qt::AlignCenter, QStringLiteral("Sortie Maker"));
    painter.setPen(QColor(0xf6, 0xe7, 0xc1));
    painter.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Sortie Maker"));

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setStyleHint(QFont::SansSerif);
    subtitle.setPixelSize(15);
    subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    painter.setFont(subtitle);
    painter.setPen(QColor(0xc9, 0xd4, 0xe6));
    painter.drawText(QRectF(0, 92, PictureWidth, 24), Qt::AlignCenter,
                     QStringLiteral("MISSIONS FOR THE AIR WAR OVER EUROPE"));
    painter.setPen(QPen(QColor(0xf6, 0xe7, 0xc1, 160), 1));
    // The rule between title and subtitle is centred on the 640-pixel width, 320 plus or minus
    // 140.
    painter.drawLine(QPointF(180, 89), QPointF(460, 89));
}

QImage drawBackgroundPicture() {
    // The format has no alpha, and the sky (rows 0 to 359) and the sea (360 to 479) together cover
    // every pixel.
    QImage picture(PictureWidth, PictureHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Drawing order sets what lies on top: sky, clouds, land, fighters, then the title over
    // everything.
    drawSky(painter);
    // drawCloud draws with whatever pen is current, so it is switched off here.
    painter.setPen(Qt::NoPen);
    // Each cloud takes a position, a scale and an alpha; the highest, at (250, 150), is also the
    // smallest and faintest.
    drawCloud(painter, QPointF(90, 250), 1.0, 170);
    drawCloud(painter, QPointF(330, 300), 0.7, 150);
    drawCloud(painter, QPointF(560, 210), 0.8, 120);
    drawCloud(painter, QPointF(250, 150), 0.55, 90);
    drawLand(painter);

    // Two wingmen far off, then the leader climbing across the picture.
    drawFighter(painter, QPointF(478, 176), 0.16, -8, false);
    drawFighter(painter, QPointF(530, 200), 0.13, -8, false);
    // The leader at scale 1.15 is about 345 pixels long, tilted 14 degrees nose up toward the
    // right.
    drawFighter(painter, QPointF(110, 300), 1.15, -14, true);

    drawTitle(painter);
    // The painter is ended before the image is returned, so all drawing is finished in it.
    painter.end();
    return picture;
}
} // namespace

int main(int argc, char* argv[]) {
    // Exit code 2 means wrong usage and 1 means the file could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-background-picture OUT.jpg\n");
        return 2;
    }
    // Runs on the offscreen platform unless the caller chose one, so no display is needed; the
    // QGuiApplication is still needed to draw text with fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // JPEG quality 90; save fails when the path cannot be written or no JPEG writer is available.
    if (!drawBackgroundPicture().save(QString::fromLocal8Bit(argv[1]), "JPG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
