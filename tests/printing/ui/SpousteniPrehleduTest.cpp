// The overview launchers (the irrigation bill of materials among them): the registered window
// is made under the hourglass for the project; while the window waits for the user, and
// afterwards, the cursor is the default one or the one before, as each command has it; without
// a registration nothing opens.
#include <QCursor>
#include <QDialog>
#include <QTimer>
#include <QtTest/QTest>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "printing/ui/SpousteniPrehledu.h"
#include "project/OknaPrehledu.h"
#include "project/Projekt.h"

namespace {

struct tRegistraceOkna {
    tOknoPrehledu okno;
    OknaPrehledu::tOtevreni pred;
    tRegistraceOkna(tOknoPrehledu o, OknaPrehledu::tOtevreni f) : okno(o), pred(OknaPrehledu::Registruj(o, std::move(f))) {}
    ~tRegistraceOkna() { OknaPrehledu::Registruj(okno, pred); }
};

void VypniVsechnyKurzory() {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace

TEST(SpousteniPrehledu, OtevreRegistrovaneOknoAVratiKurzor) {
    struct Pripad {
        tOknoPrehledu okno;
        bool (*spust)(tProjekt *);
        bool vychozi;  // the default cursor afterwards even under an outer hourglass
    };
    const Pripad pripady[] = {
        {tOknoPrehledu::Inventarizace, SpousteniPrehledu::InventarizaceZobraz, true},
        {tOknoPrehledu::PrehledKveteni, SpousteniPrehledu::ZobrazPrehledKveteni, false},
        {tOknoPrehledu::SeznamVsechPrvku, SpousteniPrehledu::ZobrazSeznamVsechPrvku, false},
        {tOknoPrehledu::SeznamZavlah, SpousteniPrehledu::SeznamZavlah, false},
    };
    tProjekt projekt;
    for (const auto &c : pripady) {
        SCOPED_TRACE(int(c.okno));
        VypniVsechnyKurzory();
        // Unregistered: nothing opens and the cursor stays as it was.
        {
            tRegistraceOkna zadne(c.okno, {});
            EXPECT_FALSE(c.spust(&projekt));
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
        int otevreno = 0;
        const auto tvar = [] {
            return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        };
        Qt::CursorShape priVytvoreni = Qt::ArrowCursor, priCekani = Qt::BusyCursor;
        tProjekt *pro = nullptr;
        // A window shown modally as the overview windows are: it waits for the user, who closes it.
        tRegistraceOkna r(c.okno, [&](tProjekt *p) {
            ++otevreno;
            pro = p;
            priVytvoreni = tvar();
            QDialog d;
            QTimer::singleShot(0, &d, [&] {
                QTimer::singleShot(0, &d, [&] {
                    priCekani = tvar();
                    QTest::keyClick(&d, Qt::Key_Escape);
                });
            });
            d.exec();
        });
        // From the default cursor: the hourglass while the window is made, none while it waits
        // for the user nor afterwards.
        EXPECT_TRUE(c.spust(&projekt));
        EXPECT_EQ(otevreno, 1);
        EXPECT_EQ(pro, &projekt);
        EXPECT_EQ(priVytvoreni, Qt::WaitCursor);
        EXPECT_EQ(priCekani, Qt::ArrowCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Under an outer cursor: the default one afterwards, or that outer one back.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        EXPECT_TRUE(c.spust(&projekt));
        EXPECT_EQ(priCekani, c.vychozi ? Qt::ArrowCursor : Qt::CrossCursor);
        if (c.vychozi) {
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        } else {
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        }
        // A window that fails still gives the cursor back.
        VypniVsechnyKurzory();
        tRegistraceOkna chyba(c.okno, [](tProjekt *) { throw std::runtime_error("okno"); });
        EXPECT_THROW(c.spust(&projekt), std::runtime_error);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    VypniVsechnyKurzory();
}
