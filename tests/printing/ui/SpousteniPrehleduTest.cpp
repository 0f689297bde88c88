// The overview launchers (the irrigation bill of materials among them): the registered window
// opens under the hourglass for the project, and the cursor afterwards is the default one or
// the one before, as each command has it; without a registration nothing opens.
#include <QCursor>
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
        Qt::CursorShape behem = Qt::ArrowCursor;
        tProjekt *pro = nullptr;
        tRegistraceOkna r(c.okno, [&](tProjekt *p) {
            ++otevreno;
            pro = p;
            behem = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        });
        // From the default cursor: the hourglass while the window is open, none afterwards.
        EXPECT_TRUE(c.spust(&projekt));
        EXPECT_EQ(otevreno, 1);
        EXPECT_EQ(pro, &projekt);
        EXPECT_EQ(behem, Qt::WaitCursor);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Under an outer cursor: the default one afterwards, or that outer one back.
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        EXPECT_TRUE(c.spust(&projekt));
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
