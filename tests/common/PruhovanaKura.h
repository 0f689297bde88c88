#pragma once
// A bark texture of two colours in stripes running along a branch tube, red and blue, in a
// texture library of the test's own under the built-in bark's number; the program's library
// and folders come back afterwards.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

#include "canvas/textury/Material.h"
#include "canvas/textury/TexturyDat.h"
#include "core/Slozky.h"

struct tPruhovanaKura {
    static constexpr int kId = 264;
    QTemporaryDir slozka;
    QString puvodniTextury = SlozkaTextur, puvodniData = SlozkaDat;
    tMaterial material;
    tPruhovanaKura() {
        SlozkaTextur = slozka.path() + "/";
        SlozkaDat = slozka.path() + "/data/";
        QDir().mkpath(SlozkaTextur + "Kura");
        QImage obr(16, 16, QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) obr.setPixel(x, y, x < 8 ? qRgb(230, 20, 20) : qRgb(20, 20, 230));
        EXPECT_TRUE(obr.save(SlozkaTextur + "Kura/Pruhy.png"));
        TexturyDat::Textury().Clear();
        TexturyDat::Textury().PridejKuru(kId, "Pruhy.png");
        material.SetTextInt(kId);
    }
    ~tPruhovanaKura() {
        TexturyDat::Textury().Clear();
        SlozkaTextur = puvodniTextury;
        SlozkaDat = puvodniData;
    }
    // Opaque pixels of the red and of the blue stripes (lit, so by their hue only).
    static std::pair<int, int> Pruhy(const QImage &o) {
        int cervenych = 0, modrych = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x) {
                const QColor c = o.pixelColor(x, y);
                if (c.alpha() == 0 || c == QColor(Qt::white)) continue;
                cervenych += c.red() > c.blue() + 60 && c.red() > c.green() + 60;
                modrych += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
            }
        return {cervenych, modrych};
    }
};
