// Every number field of every element dialog in the kind-code factory, found as a user finds
// it (letters typed there are refused as a number): a value no plan can hold and, for sizes,
// a negative one are refused with a message, the field focused and the element untouched;
// a level below the terrain stays possible. Positions and lengths taken from the pointer show
// to the millimetre, while OK on the untouched dialog keeps every digit the element holds.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <cstdio>
#include <set>

#include "common/Cekani.h"
#include "common/Lokalizace.h"
#include "common/PrvekSDialogem.h"
#include "common/Registrovano.h"
#include "common/ZaznamDialogu.h"
#include "core/Stream.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "elements/landscape/Kresleni.h"
#include "printing/OblastTisku.h"
#include "printing/reports/VlozenaLegenda.h"
#include "terrain3d/Teren.h"
#include "project/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/Prvky.h"

namespace {

using Registrace = tRegistrovano<tKrokRegistrace::PrvkyKrajiny, tKrokRegistrace::Stavby, tKrokRegistrace::Tisk, tKrokRegistrace::Teren,
                                 tKrokRegistrace::Projekt, tKrokRegistrace::PodkladyShp, tKrokRegistrace::Geodezie,
                                 tKrokRegistrace::FormulareShp, tKrokRegistrace::FormulareGeodezie,
                                 tKrokRegistrace::FormularePrvku, tKrokRegistrace::InformaceOVyrobcich,
                                 tKrokRegistrace::PodkladyDxf, tKrokRegistrace::PodkladyWms, tKrokRegistrace::OknaPlanu,
                                 tKrokRegistrace::RostlinyProjektu, tKrokRegistrace::Sestavy>;

// Sizes where a negative value means nothing, by field: widths, lengths, heights, diameters,
// depths, spacings and text sizes of the element dialogs.
const std::set<QString> kRozmery{
    QStringLiteral("eSirka"),        QStringLiteral("eDelka"),         QStringLiteral("eVyska"),
    QStringLiteral("ePrumer"),       QStringLiteral("eHloubka"),       QStringLiteral("eSirkaMustku"),
    QStringLiteral("eSirkaPrkna"),   QStringLiteral("eTloustkaPrkna"), QStringLiteral("eSirkaSchoduNaZacatku"),
    QStringLiteral("eSirkaSchoduNaKonci"), QStringLiteral("eDelkaKroku"), QStringLiteral("eVelikostPisma"),
    QStringLiteral("eSlapSirka"),    QStringLiteral("eSlapDelka"),     QStringLiteral("eSlapRoztec"),
    QStringLiteral("ePrumerSloupku"), QStringLiteral("eVyskaSloupku"), QStringLiteral("eTloustkaStrechy"),
    QStringLiteral("eDosah"),        QStringLiteral("eSirkaOkraje"),   QStringLiteral("eVyskaOblouku")};
// Sizes that their dialogs keep within limits of their own (brought into them when written,
// or written as entered): a negative one is the dialog's to handle, not refused. By the
// element's class, or its class and field.
const std::set<QString> kVlastniMeze{
    QStringLiteral("tMustek eVyskaOblouku"), QStringLiteral("tSusak"), QStringLiteral("tSlunecnik"),
    QStringLiteral("tPraporek"), QStringLiteral("tKamen"), QStringLiteral("tObloukProRostliny"),
    QStringLiteral("tPiskoviste"), QStringLiteral("tBazen"), QStringLiteral("tKasna"),
    QStringLiteral("tRamec eSirka"), QStringLiteral("tRamec eVyska"), QStringLiteral("tPlot ePrumerSloupku"),
    QStringLiteral("tStavba eTloustkaStrechy"), QStringLiteral("tJinaStavba eTloustkaStrechy")};
// Levels that may lie below the terrain, the ground or the project's zero, by field or by the
// element's class and field.
const std::set<QString> kUrovne{QStringLiteral("eNadTerenem"), QStringLiteral("eNadZemi"),
                                QStringLiteral("tBodTerenu eVyska")};


// The control a number reader reads: an editable combo box for its edit, else the edit.
QWidget *Pole(QLineEdit *e) {
    if (auto *c = qobject_cast<QComboBox *>(e->parentWidget())) return c;
    return e;
}

bool MaFokus(QWidget *dialog, QLineEdit *e) {
    QWidget *fw = dialog->focusWidget();
    return fw == e || fw == Pole(e);
}

} // namespace

TEST(CislaVDialozich, EveryNumberFieldRefusesWhatAPlanCannotHold) {
    tZaznamDialogu zpravy;
    Registrace registrace;
    // Whatever a write-back opens besides (a catalogue, a question) is cancelled.
    QTimer storno;
    QObject::connect(&storno, &QTimer::timeout, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) d->reject();
    });
    storno.start(5);

    int pocet = 0;
    const tDruhPrvku *tabulka = KodyPrvku::Tabulka(pocet);
    QStringList chyby;
    int dialogu = 0, cisel = 0, rozmeru = 0, urovni = 0;
    for (int i = 0; i < pocet; ++i) {
        const int16_t kod = tabulka[i].Kod;
        tPrvekSDialogem p(kod);
        if (!p.prvek || !p.f) continue;
        const QString kde = QString::fromUtf8(tabulka[i].Trida);
        ++dialogu;
        p.f->show();
        // What the dialog shows of a fresh element goes back through OK untouched: no range
        // refuses a value the element itself holds.
        zpravy.zaznamy.clear();
        p.f->OK->click();
        if (p.f->result() != QDialog::Accepted)
            chyby << kde + QStringLiteral(": OK of the untouched dialog refused: ") +
                         (zpravy.zaznamy.empty() ? QString() : zpravy.zaznamy.back().text);
        p.f->setResult(0);
        p.f->show();
        for (QLineEdit *e : p.f->findChildren<QLineEdit *>()) {
            if (!e->isVisibleTo(p.f) || !e->isEnabled() || e->isReadOnly()) continue;
            if (qobject_cast<QAbstractSpinBox *>(e->parentWidget())) continue;
            const QString jmeno = Pole(e)->objectName();
            const QString puvodni = e->text();
            const auto zkus = [&](const QString &text) {
                zpravy.zaznamy.clear();
                p.f->setResult(0);
                if (!p.f->isVisible()) p.f->show();
                e->setText(text);
                p.f->OK->click();
                const bool odmitnuto = p.f->isVisible() && p.f->result() != QDialog::Accepted;
                return odmitnuto;
            };
            // A number field refuses letters with the number message, focused.
            const bool cislo = zkus(QStringLiteral("x#")) && !zpravy.zaznamy.empty() &&
                               zpravy.zaznamy.back().text.contains(QStringLiteral("je chybně zadána")) &&
                               MaFokus(p.f, e);
            e->setText(puvodni);
            if (!cislo) continue;
            ++cisel;
            std::vector<QString> spatne{QStringLiteral("999999999")};
            const bool uroven = kUrovne.count(jmeno) || kUrovne.count(kde + QLatin1Char(' ') + jmeno);
            const bool vlastni = kVlastniMeze.count(kde) || kVlastniMeze.count(kde + QLatin1Char(' ') + jmeno);
            if (kRozmery.count(jmeno) && !uroven && !vlastni) {
                spatne.push_back(QStringLiteral("-2"));
                ++rozmeru;
            }
            for (const QString &hodnota : spatne) {
                const QByteArray pred = p.Zaznam();
                const bool odmitnuto = zkus(hodnota);
                const QString pole = kde + QStringLiteral(" ") + jmeno + QStringLiteral(" = ") + hodnota;
                if (!odmitnuto) chyby << pole + QStringLiteral(": accepted");
                else if (zpravy.zaznamy.empty() || zpravy.zaznamy.back().druh != QStringLiteral("Zprava"))
                    chyby << pole + QStringLiteral(": refused without a message");
                else if (!MaFokus(p.f, e)) chyby << pole + QStringLiteral(": the field is not focused");
                if (p.Zaznam() != pred) chyby << pole + QStringLiteral(": the element changed");
                e->setText(puvodni);
            }
            if (uroven) {
                ++urovni;
                if (!p.f->isVisible()) p.f->show();
                if (zkus(QStringLiteral("-2")))
                    chyby << kde + QStringLiteral(" ") + jmeno + QStringLiteral(" = -2: refused (") +
                                 (zpravy.zaznamy.empty() ? QString() : zpravy.zaznamy.back().text) + QLatin1Char(')');
                e->setText(puvodni);
            }
        }
        p.f->reject();
    }
    std::printf("%d element dialogs, %d number fields, %d sizes, %d levels\n", dialogu, cisel, rozmeru, urovni);
    // The factory's dialogs were reached, and with them the fields the tables name.
    EXPECT_GE(dialogu, 60);
    EXPECT_GE(cisel, 300);
    EXPECT_GE(rozmeru, 60);
    EXPECT_GE(urovni, 10);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.size() << " failures:\n" << chyby.join(QLatin1Char('\n')).toStdString();
}

TEST(CislaVDialozich, PositionsAndLengthsShowToTheMillimetreAndOkKeepsEveryDigit) {
    tLokalizace cesky{tLokalizace::Cesky()};
    tZaznamDialogu zpravy;
    Registrace registrace;
    // The locale's own minus sign, as the user's system writes it.
    const QString minus = QLocale().negativeSign();
    struct tPole {
        const char *jmeno;
        QString ukazano;
    };
    struct tPripad {
        const char *popis;
        int16_t kod;
        std::function<void(tObjektHT *)> nastav;
        std::vector<tPole> pole;
        // The field typed into afterwards, what the user types and the value it must give.
        const char *napsatDo;
        QString napsano;
        std::function<double(tObjektHT *)> hodnota;
        double ocekavano;
    };
    const std::vector<tPripad> pripady{
        {"a print area dragged out in the plan", kpRamec,
         [](tObjektHT *o) {
             auto *r = static_cast<tRamec *>(o);
             r->X = 18.631093621254;
             r->Y = -3.5000000001;
             r->Sirka = 12.3456789;
             r->Vyska = 8;
         },
         {{"eX", QStringLiteral("18,631")}, {"eY", minus + QStringLiteral("3,5")}, {"eSirka", QStringLiteral("12,346")},
          {"eVyska", QStringLiteral("8")}},
         "eX", QStringLiteral("20,25"), [](tObjektHT *o) { return static_cast<tRamec *>(o)->X; }, 20.25},
        {"a terrain point clicked in the terrain", kpBodTerenu,
         [](tObjektHT *o) {
             auto *b = static_cast<tBodTerenu *>(o);
             b->X = -10.1171875;
             b->Y = 0.00049;
             b->Z = 245.6789012345;
         },
         {{"eX", minus + QStringLiteral("10,117")}, {"eY", QStringLiteral("0")}, {"eVyska", QStringLiteral("245,679")}},
         "eVyska", QStringLiteral("1,5"), [](tObjektHT *o) { return static_cast<tBodTerenu *>(o)->Z.Hodnota(); }, 1.5},
        {"a line drawn with the pointer", kpKresleniUsecka,
         [](tObjektHT *o) {
             auto *u = static_cast<tKresleniUsecka *>(o);
             u->ZacatekX = u->ZacatekY = 0;
             u->KonecX = 15.65755208333333;
             u->KonecY = 0;
         },
         {{"eDelka", QStringLiteral("15,658")}}, "eDelka", QStringLiteral("3"),
         [](tObjektHT *o) { return static_cast<tKresleniUsecka *>(o)->SpocitejDelku(false); }, 3},
        {"a legend's columns shared out to the width of its part", kpVlozenaLegenda,
         [](tObjektHT *o) {
             auto *l = static_cast<tVlozenaLegenda *>(o);
             l->SirkySloupcu[0] = 15.5555555555556;
             l->SirkySloupcu[1] = 54.4444444444444;
             l->SirkySloupcu[2] = 70;
         },
         {{"eSirkySloupcu1", QStringLiteral("15,56")}, {"eSirkySloupcu2", QStringLiteral("54,44")},
          {"eSirkySloupcu3", QStringLiteral("70")}},
         "eSirkySloupcu2", QStringLiteral("60,5"), [](tObjektHT *o) { return static_cast<tVlozenaLegenda *>(o)->SirkySloupcu[1]; },
         60.5},
    };
    for (const tPripad &c : pripady) {
        SCOPED_TRACE(c.popis);
        tPrvekSDialogem p(c.kod);
        ASSERT_TRUE(p.prvek && p.f);
        c.nastav(p.prvek);
        p.f->Nastav(&p.vyber, nullptr, false);
        p.f->show();
        ASSERT_TRUE(Cekani::Aktivni(p.f));
        for (const tPole &pole : c.pole) {
            auto *e = p.f->findChild<QLineEdit *>(QString::fromLatin1(pole.jmeno));
            ASSERT_NE(e, nullptr) << pole.jmeno;
            EXPECT_EQ(e->text(), pole.ukazano) << pole.jmeno;
        }
        // OK on the dialog as it opened changes no digit.
        const QByteArray pred = p.Zaznam();
        QTest::mouseClick(p.f->OK, Qt::LeftButton);
        ASSERT_EQ(p.f->result(), QDialog::Accepted);
        EXPECT_EQ(p.Zaznam(), pred);
        // A value the user types is taken as typed, the others still kept whole.
        p.f->setResult(0);
        p.f->Nastav(&p.vyber, nullptr, false);
        p.f->show();
        ASSERT_TRUE(Cekani::Aktivni(p.f));
        auto *e = p.f->findChild<QLineEdit *>(QString::fromLatin1(c.napsatDo));
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, c.napsano);
        QTest::mouseClick(p.f->OK, Qt::LeftButton);
        ASSERT_EQ(p.f->result(), QDialog::Accepted);
        EXPECT_DOUBLE_EQ(c.hodnota(p.prvek), c.ocekavano);
    }
    EXPECT_TRUE(zpravy.zaznamy.empty()) << zpravy.zaznamy.front().text.toStdString();
}
