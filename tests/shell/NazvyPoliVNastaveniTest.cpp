// The settings, numbering, terrain and layout dialogs as the user meets them in the sample
// garden: letters typed into a number field (on a page other than the first where the dialog
// has pages) and OK give a message that names the field as its caption reads and the range
// the field takes; the dialog stays open with the field focused and nothing is written.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "ZahradaVHlavnimOkne.h"
#include "common/Cekani.h"
#include "common/UlozenyProjekt.h"
#include "core/ConfigDat.h"
#include "project/Okna.h"
#include "terrain3d/ui/TerenDialogy.h"

using namespace Qt::StringLiterals;

namespace NazvyPoliVNastaveni_ {

// The line edit the user types into: the field's own, or that of its editable box.
QLineEdit *EditPole(QWidget *pole) {
    if (auto *e = qobject_cast<QLineEdit *>(pole)) return e;
    if (auto *c = qobject_cast<QComboBox *>(pole)) return c->lineEdit();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(pole)) return s->findChild<QLineEdit *>();
    return nullptr;
}

// Every tab that hides the field brought forward by a click on its tab, outer tabs first.
void UkazStrankyPole(QWidget *pole) {
    std::vector<std::pair<QTabWidget *, int>> karty;
    for (QWidget *w = pole; w; w = w->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            if (int i = t->indexOf(w); i >= 0) karty.emplace_back(t, i);
    for (auto it = karty.rbegin(); it != karty.rend(); ++it) {
        QTabBar *bar = it->first->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(it->second).center());
    }
    Cekani::Obehni();
}

// The text typed key by key into the field emptied with Ctrl+A; a letter beyond ASCII comes
// as the keyboard sends it, a key event carrying the text.
void Napis(QLineEdit *e, const QString &text) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    for (QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(e, char(c.unicode()));
        else QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace NazvyPoliVNastaveni_

using namespace NazvyPoliVNastaveni_;

TEST(NazvyPoliVNastaveni, LettersInANumberFieldNameTheFieldAndItsRange) {
    tZahradaVHlavnimOkne z;
    ASSERT_TRUE(z.Otevrena()) << "the sample garden did not open from " << z.Soubor.toStdString();
    IFormularOkna *plan = z.Okna.front().okno, *teren = nullptr, *rozvrzeni = nullptr;
    for (const auto &o : z.Okna) {
        if (!teren && o.okno->Okno().Info.fTer) teren = o.okno;
        if (!rozvrzeni && o.okno->Okno().Info.fTypOkna == toRozvrzeniTisku) rozvrzeni = o.okno;
    }
    ASSERT_TRUE(teren && rozvrzeni) << "the garden has no terrain or no layout";
    // The terrain's commands ask through the program's own terrain dialogs.
    tQtTerenDialogy terenDialogy;
    // Put back whatever was there before, none included, however the test ends.
    const struct tVratTerenDialogy {
        ITerenDialogy *predchozi;
        ~tVratTerenDialogy() { TerenDialogy::Nastav(predchozi); }
    } vratTerenDialogy{TerenDialogy::Nastav(&terenDialogy)};

    struct tRadek {
        const char *popis;
        IFormularOkna *okno;
        const char *akce;
        const char *pole;  // the field's object name, after that of the frame holding it ("frNove/eVelikostPisma")
        QString napsano;
        QString zprava;    // the message the user must read
    };
    const std::vector<tRadek> radky{
        {"project settings, plant counting page", plan, "aNastaveniProjektu", "eZaokrouhlovaniHranice2", u"dva"_s,
         u"Zaokrouhlování, 2. řádek – pro počet >=: hodnota „dva“ (desetinné číslo) je chybně zadána."_s},
        {"project settings, first page: the range a whole-number field holds", plan, "aNastaveniProjektu", "xPomerna",
         u"abc"_s, u"Poměrná velikost: hodnota „abc“ (celé číslo) je chybně zadána. Zadejte celé číslo od -32768 do 32767 %."_s},
        {"program settings, internet page", plan, "aMoznosti", "eHttpCacheMaxStariDni", u"týden"_s,
         u"Maximální doba uložení: hodnota „týden“ (celé číslo) je chybně zadána."_s},
        {"plant numbering: the text height of new plants", plan, "aCislovani", "frNove/eVelikostPisma", u"1+"_s,
         u"Nové rostliny - formát popisků, písmo, čáry – velikost písma: hodnota „1+“ (desetinné číslo) je chybně zadána."_s},
        {"grid", plan, "aRastr", "PocX", u"vlevo"_s,
         u"Horizontálně (X): hodnota „vlevo“ (desetinné číslo) je chybně zadána."_s},
        {"irrigation labels", plan, "aZavlahyOznaceni", "eVelikostPisma", u"velké"_s,
         u"Velikost písma: hodnota „velké“ (desetinné číslo) je chybně zadána."_s},
        {"terrain: change of height of all points", teren, "aTerenHromadnaZmenaVysky", "eZmena", u"nahoru"_s,
         u"Změna výšky: hodnota „nahoru“ (desetinné číslo) je chybně zadána."_s},
        {"layout parameters: a margin", rozvrzeni, "aRTUpravitParametry", "eMinLevy", u"pět"_s,
         u"Vlevo: hodnota „pět“ (desetinné číslo) je chybně zadána. Zadejte číslo od 0 do 1000 mm."_s},
    };
    for (const tRadek &r : radky) {
        SCOPED_TRACE(r.popis);
        ASSERT_TRUE(z.Aktivuj(r.okno));
        z.Projekt->Deselect(r.okno);
        const QByteArray pred = UlozenyProjekt::BezOken(*z.Projekt);
        const QByteArray konfiguracePred = [] {
            TMemoryStream m;
            ConfigDat::Config().Put(m);
            return m.Data();
        }();
        z.Zpravy.zaznamy.clear();
        bool nalezeno = false, otevreny = false, fokus = false;
        QString zprava;
        const int dialogu = z.Spust(QString::fromLatin1(r.akce), [&](QDialog &d) {
            QWidget *pole = &d;
            for (const QString &jmeno : QString::fromLatin1(r.pole).split(u'/'))
                if (pole) pole = pole->findChild<QWidget *>(jmeno);
            QLineEdit *edit = pole ? EditPole(pole) : nullptr;
            nalezeno = edit != nullptr;
            if (edit) {
                UkazStrankyPole(edit);
                Napis(edit, r.napsano);
                if (QPushButton *ok = tZahradaVHlavnimOkne::Tlacitko(d, u"OK"_s)) QTest::mouseClick(ok, Qt::LeftButton);
                otevreny = d.isVisible();
                fokus = QApplication::focusWidget() == edit;
                if (!z.Zpravy.zaznamy.empty()) zprava = z.Zpravy.zaznamy.back().text;
            }
            if (QPushButton *storno = tZahradaVHlavnimOkne::Tlacitko(d, u"Storno"_s)) QTest::mouseClick(storno, Qt::LeftButton);
            if (d.isVisible()) d.reject();
        });
        ASSERT_EQ(dialogu, 1) << r.akce;
        ASSERT_TRUE(nalezeno) << "no field " << r.pole;
        EXPECT_TRUE(otevreny) << "OK closed the dialog";
        EXPECT_TRUE(fokus) << "the field is not focused";
        EXPECT_EQ(zprava.toStdString(), r.zprava.toStdString());
        EXPECT_TRUE(UlozenyProjekt::BezOken(*z.Projekt) == pred) << "the project changed";
        TMemoryStream m;
        ConfigDat::Config().Put(m);
        EXPECT_EQ(m.Data(), konfiguracePred) << "the program settings changed";
    }
}
