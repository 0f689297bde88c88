// The print frame dialogs: the values common to all selected frames, OK writing only the
// fields that are filled, a wrong number changing nothing, and a new frame's defaults.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/ZaznamDialogu.h"
#include "dialogs/features/ui/RamecForm.h"
#include "printing/OblastTisku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "common/Cekani.h"

namespace {

// Typed key by key; a Czech letter goes in through its own key event (key clicks know ASCII only).
void PisKlavesami(QWidget *w, const QString &text) {
    for (QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(w, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void NapisDoRamce(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    PisKlavesami(e, text);
}

// Opens the dialog of a new frame as the plan does, types straight away without clicking into
// any field, confirms with the pointer and gives the name the frame got.
template <class Form, class Ramec> QString NazevNapsanyHnedPoOtevreni(const QString &text) {
    tProjekt projekt;
    auto r = std::make_unique<Ramec>(&projekt);
    tVyber v(&projekt);
    v.Add(r.get(), false);
    QString nazev;
    {
        Form f;
        f.Nastav(&v, nullptr, true);
        f.show();
        EXPECT_TRUE(Cekani::Aktivni(&f));
        QWidget *fokus = QApplication::focusWidget();
        EXPECT_EQ(fokus, f.eNazev);
        if (fokus) PisKlavesami(fokus, text);
        QTest::mouseClick(f.OK, Qt::LeftButton);
        EXPECT_EQ(f.result(), ModalniVysledek::mrOk);
        nazev = r->Nazev;
    }
    v.Clear();
    return nazev;
}

struct tRamce {
    tProjekt projekt;
    std::vector<std::unique_ptr<tRamec>> ramce;
    tVyber v;
    tRamce() : v(&projekt) {
        const char16_t *nazvy[] = {u"Zahrada", u"Dvůr"};
        for (int i = 0; i < 2; ++i) {
            ramce.push_back(std::make_unique<tRamec>(&projekt));
            ramce.back()->Nazev = QString::fromUtf16(nazvy[i]);
            ramce.back()->Sirka = 12.5;
            ramce.back()->Vyska = 8;
            ramce.back()->X = 3.25 * (i + 1);
            ramce.back()->Y = 40;
            v.Add(ramce.back().get(), false);
        }
    }
    ~tRamce() { v.Clear(); }
};

}  // namespace

TEST(RamecForm, SpolecneHodnotyAZapisJenVyplnenych) {
    tRamce p;
    TRamecForm f;
    f.Nastav(&p.v, nullptr, false);
    // Equal sizes and Y are shown; the names and X differ and stay empty.
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("12.5"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("8"));
    EXPECT_EQ(f.eY->text(), QStringLiteral("40"));
    EXPECT_TRUE(f.eNazev->text().isEmpty());
    EXPECT_TRUE(f.eX->text().isEmpty());
    f.show();
    NapisDoRamce(f.eVyska, QStringLiteral("9+1"));
    NapisDoRamce(f.eY, QString());  // emptied: every Y kept
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), 1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(p.ramce[size_t(i)]->Vyska, 10);
        EXPECT_EQ(p.ramce[size_t(i)]->Sirka, 12.5);
        EXPECT_EQ(p.ramce[size_t(i)]->X, 3.25 * (i + 1));
        EXPECT_EQ(p.ramce[size_t(i)]->Y, 40);
    }
    EXPECT_EQ(p.ramce[0]->Nazev, QStringLiteral("Zahrada"));
    EXPECT_EQ(p.ramce[1]->Nazev, QStringLiteral("Dvůr"));
}

TEST(RamecForm, ChybneCisloNicNemeni) {
    tRamce p;
    tZaznamDialogu zaznam;
    TRamecForm f;
    f.Nastav(&p.v, nullptr, false);
    f.show();
    NapisDoRamce(f.eNazev, QStringLiteral("Nový"));
    NapisDoRamce(f.eSirka, QStringLiteral("20"));
    NapisDoRamce(f.eY, QStringLiteral("abc"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(p.ramce[0]->Sirka, 12.5);
    EXPECT_EQ(p.ramce[0]->Nazev, QStringLiteral("Zahrada"));
    ASSERT_FALSE(zaznam.zaznamy.empty());
    EXPECT_EQ(zaznam.zaznamy.back().text, QStringLiteral("Y: hodnota „abc“ (desetinné číslo) je chybně zadána."));
}

TEST(RamecForm, NovyRamecANulovaVelikost) {
    tProjekt projekt;
    auto r = std::make_unique<tRamec>(&projekt);
    tVyber v(&projekt);
    v.Add(r.get(), false);
    TRamecForm f;
    f.Nastav(&v, nullptr, true);
    EXPECT_EQ(f.windowTitle().left(14), QStringLiteral("Oblast pro tis"));
    EXPECT_EQ(f.eNazev->text(), QStringLiteral("Oblast pro tisk"));
    EXPECT_EQ(f.eSirka->text(), QStringLiteral("10"));
    EXPECT_EQ(f.eVyska->text(), QStringLiteral("10"));
    // A zero or negative size is stored as typed.
    f.show();
    NapisDoRamce(f.eSirka, QStringLiteral("0"));
    NapisDoRamce(f.eVyska, QStringLiteral("-3"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(r->Sirka, 0);
    EXPECT_EQ(r->Vyska, -3);
    v.Clear();
}

// The dialog opens with the proposed name focused and selected: what the user types first
// replaces "Oblast pro tisk" instead of being added to its end.
TEST(RamecForm, PrvniNapsanyTextNahradiNavrzenyNazev) {
    const QString text = QStringLiteral("Předzahrádka 2");
    EXPECT_EQ((NazevNapsanyHnedPoOtevreni<TRamecForm, tRamec>(text)), text);
    EXPECT_EQ((NazevNapsanyHnedPoOtevreni<TRamecNepravidelnyForm, tRamecNepravidelny>(text)), text);
}

TEST(RamecNepravidelnyForm, StredANazev) {
    tProjekt projekt;
    auto a = std::make_unique<tRamecNepravidelny>(&projekt);
    auto b = std::make_unique<tRamecNepravidelny>(&projekt);
    a->SetX(5);
    b->SetX(5);
    a->SetY(1);
    b->SetY(2);
    tVyber v(&projekt);
    v.Add(a.get(), false);
    v.Add(b.get(), false);
    TRamecNepravidelnyForm f;
    f.Nastav(&v, nullptr, false);
    EXPECT_EQ(f.eNazev->text(), QStringLiteral("Oblast pro tisk"));
    EXPECT_EQ(f.eX->text(), QStringLiteral("5"));
    EXPECT_TRUE(f.eY->text().isEmpty());
    f.show();
    NapisDoRamce(f.eX, QStringLiteral("7"));
    NapisDoRamce(f.eNazev, QStringLiteral("Svah"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(a->GetX(), 7);
    EXPECT_EQ(b->GetX(), 7);
    EXPECT_EQ(a->GetY(), 1);
    EXPECT_EQ(b->GetY(), 2);
    EXPECT_EQ(b->Nazev, QStringLiteral("Svah"));
    v.Clear();
}
