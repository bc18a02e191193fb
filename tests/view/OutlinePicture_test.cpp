// "Prikazi trikotnik" checked against a picture stated independently of the
// view: the two caption lines and the light marker, each a text at its own
// place in the default font without smoothing, black on white, then every
// point of "Tintrax.out" black at (x + 1, y + 1). So a wrong text, a wrong
// place or a marker that does not follow the light shows as wrong pixels.
#include "tests/support/QtTestSupport.h"
#include "tests/support/StageFileText.h"
#include "tests/support/ViewWindow.h"

#include "res/resource.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Caption {
    QPoint at;
    QString text;
};

// The picture the command should leave: the texts, then the outline.
QImage ExpectedPicture(const std::vector<Caption>& captions)
{
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32);
    picture.fill(kWhite);
    QFont font = QGuiApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const Caption& caption : captions)
            painter.drawText(caption.at + QPoint(0, metrics.ascent()), caption.text);
    }
    for (const OutlineLine& point : ReadOutlineFile("Tintrax.out"))
        if (picture.rect().contains(point.x + 1, point.y + 1))
            picture.setPixel(point.x + 1, point.y + 1, kBlack);
    return picture;
}

int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++differing;
    return differing;
}

struct LightPlace {
    const char* name;
    QPoint light;
};

const LightPlace kLightPlaces[] = {
    {"built-in", {130, 270}},
    {"above the triangle", {420, 40}},
    // "Luc" runs off the client area there, and is cut at its edges.
    {"bottom right corner", {kWidth - 12, kHeight - 6}},
    {"top left, partly off", {-9, -5}},
};

TEST(OutlinePicture, IsTheCaptionsTheLightMarkerAndTheOutlineFileAndNothingElse)
{
    for (const LightPlace& place : kLightPlaces) {
        SCOPED_TRACE(place.name);
        ViewWindow window;
        window.Resize(kWidth, kHeight);
        InputRecord values = kBuiltInInput;
        values.lx = place.light.x();
        values.ly = place.light.y();
        StoreInput(values);
        ASSERT_TRUE(window.Send(ID_PRIKAZI_TRIKOTNIK));

        const QImage expected = ExpectedPicture({
            {{10, 10}, "KORA Plivnet"},
            {{10, 25}, "Vaje DOZ 98/99"},
            {place.light, "Luc"},
        });
        const QImage picture = window.Picture().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), expected.size());
        EXPECT_EQ(DifferingPixels(picture, expected), 0);
        // The statement is not empty: the texts are there to be wrong.
        EXPECT_GT(CountNonWhitePixels(expected), 303 + 60);
    }
}

}  // namespace
