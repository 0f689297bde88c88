// A plan window of a fresh project, shown offscreen at 1:100 with 40 px to the metre, for tests
// that use the real pointer on it. The settings it needs (screen, drag limit, pick distances,
// snapping and, when asked, the left button's mode) are given back when it ends, so that the
// next test of the program meets the settings it expects.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "core/ConfigDat.h"
#include "core/Stream.h"
#include "planview/PohledOkna.h"
#include "planview/ui/ZobrazeniForm.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/Tazeni.h"
#include "Cekani.h"

template <class Okno = TZobrazeniForm>
class tPlanVOkne {
public:
    // levePudorys: the left button's mode in the plan, where the test depends on it.
    explicit tPlanVOkne(std::optional<int8_t> levePudorys = std::nullopt) {
        fObrazovka = PohledOkna::NastavZdrojObrazovky([] { return tObrazovka{1920, 96}; });
        tConfig &c = ConfigDat::Config();
        fStare = {c.SirkaMonitoru, c.TazeniLimit, c.VodiciCaryVzdalenostPrichyceniPx};
        fStareVzdalenosti = {c.VzdalenostProVyberPrvkuPx, c.VzdalenostProVyberBoduPx};
        fStaryLevyPudorys = c.LevePudorys;
        c.SirkaMonitoru = 480;  // 40 px per metre at 1:100
        c.TazeniLimit = 3;
        c.VzdalenostProVyberPrvkuPx = 8;
        c.VzdalenostProVyberBoduPx = 6;
        c.VodiciCaryVzdalenostPrichyceniPx = 0;  // snapping would pull a drag elsewhere
        if (levePudorys) c.LevePudorys = *levePudorys;
        projekt = std::make_unique<tProjekt>();
    }
    tPlanVOkne(const tPlanVOkne &) = delete;
    tPlanVOkne &operator=(const tPlanVOkne &) = delete;
    ~tPlanVOkne() {
        TazeniGlobal().Tahne = taNic;
        okno.reset();
        projekt->Vyber.Clear();
        projekt->VsechnyPrvky.FreeObjectsAndClear();
        projekt.reset();
        tConfig &c = ConfigDat::Config();
        c.SirkaMonitoru = fStare[0];
        c.TazeniLimit = fStare[1];
        c.VodiciCaryVzdalenostPrichyceniPx = fStare[2];
        c.VzdalenostProVyberPrvkuPx = fStareVzdalenosti[0];
        c.VzdalenostProVyberBoduPx = fStareVzdalenosti[1];
        c.LevePudorys = fStaryLevyPudorys;
        PohledOkna::NastavZdrojObrazovky(fObrazovka);
    }

    // Shows the window over the project (with what the test has put in it so far); false when
    // it never becomes exposed. The first paint settles the view, which pixels are computed from.
    bool Otevri() {
        okno = std::make_unique<Okno>();
        okno->NastavProjekt(projekt.get(), 1);
        okno->Okno().Prvky = &projekt->VsechnyPrvky;
        projekt->PridejOkno(okno.get());
        okno->resize(420, 320);
        okno->NastavMeritko(100);
        okno->show();
        if (!Cekani::Ukazano(okno.get())) return false;
        pb = okno->PaintBox();
        pb->repaint();
        QCoreApplication::processEvents();
        return true;
    }

    QPoint Px(double x, double y) const {
        double px, py;
        okno->Platno().TransMonXyDouble(x, y, px, py);
        return QPoint(int(std::lround(px)), int(std::lround(py)));
    }
    QPoint Px(const tBod &b) const { return Px(b.xx, b.yy); }
    // The project's elements as the project file stores them.
    QByteArray Prvky() const {
        TMemoryStream m;
        projekt->VsechnyPrvky.Put(m, true);
        return m.Data();
    }
    // A left-button drag through its midpoint, as a hand moves.
    void Tahni(QPoint od, QPoint kam, Qt::KeyboardModifiers mod = Qt::NoModifier) const {
        QTest::mousePress(pb, Qt::LeftButton, mod, od);
        QTest::mouseMove(pb, od + (kam - od) / 2);
        QTest::mouseMove(pb, kam);
        QTest::mouseRelease(pb, Qt::LeftButton, mod, kam);
    }

    std::unique_ptr<tProjekt> projekt;
    std::unique_ptr<Okno> okno;
    QWidget *pb = nullptr;

private:
    std::function<tObrazovka()> fObrazovka;
    std::array<int32_t, 3> fStare{};
    std::array<double, 2> fStareVzdalenosti{};
    int8_t fStaryLevyPudorys = 0;
};
