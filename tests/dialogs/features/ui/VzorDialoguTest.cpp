// The property dialog pattern on a test element and dialog with every kind of control:
// merging over one, two and three elements, controls left without a value keeping each
// element's own, filled ones overwriting all, numbers parsed before anything is written, the
// all-or-none write-back, and the helpers of tri-state combo boxes and flag bits.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "common/TestovaciPrvek.h"
#include "common/ZaznamDialogu.h"
#include "core/UNIZpravy.h"
#include "core/ui/UNIOvladani.h"
#include "core/ui/UNIVstup.h"
#include "dialogs/annotations/ui/VyberSrafovani.h"
#include "dialogs/features/ui/NullableComboboxUtil.h"
#include "dialogs/zaklad/ui/VecForm.h"
#include "project/Prvky.h"
#include "common/Cekani.h"

namespace {

// The tests pair this bit with a neighbour: an element starts with flags 5 (kBit and bit 1) and
// the differing one with 1, so a write that disturbed the neighbouring bit would show.
constexpr uint8_t kBit = 4;

// The test element's property dialog, written as every element dialog is.
class TTestovaciForm : public TVecForm {
public:
    TTestovaciForm() {
        setWindowTitle(QStringLiteral("Lampa, osvětlení"));
        auto *m = new QFormLayout(Obsah);
        eVyska = new QLineEdit(Obsah);
        eNazev = new QLineEdit(Obsah);
        // The position of an item is the value stored in Typ, 0 for the first and 1 for the
        // second, so reordering the texts would change what gets written. The same holds for eDruh
        // below, with 0 to 2.
        eTyp = new TRadioGroup(QStringLiteral("Typ:"), {QStringLiteral("uliční"), QStringLiteral("parková")}, Obsah);
        eDruh = new QComboBox(Obsah);
        eDruh->addItems({QStringLiteral("první"), QStringLiteral("druhý"), QStringLiteral("třetí")});
        eSpodek = new QCheckBox(QStringLiteral("Kryt patky"), Obsah);
        ePriznak = new QCheckBox(QStringLiteral("Příznak"), Obsah);
        // Left empty here, because its entries depend on how many elements are edited; Nastav
        // fills it.
        eTriStav = new QComboBox(Obsah);
        frSrafovani = new TfrSrafovaniFrame(Obsah);
        // The ampersand marks the shortcut letter. The message expected in ChybneCisloNezapiseNic
        // names the field by this label without it.
        m->addRow(QStringLiteral("&Výška:"), eVyska);
        m->addRow(QStringLiteral("Název:"), eNazev);
        m->addRow(eTyp);
        m->addRow(QStringLiteral("Druh:"), eDruh);
        m->addRow(eSpodek);
        m->addRow(ePriznak);
        m->addRow(QStringLiteral("Tristav:"), eTriStav);
        m->addRow(frSrafovani);
    }

    // Reduces the selection to two elements: A is a copy of the first, and B ends up different
    // from A in each field where some element differs. A field with A equal to B is therefore
    // common to all and is shown; otherwise its control is left without a value. The selection
    // must hold at least one element.
    void Nastav(tVyber *av, tOkno *aOkno, bool aNovy) override {
        // This class sets neither v, which OKClick counts, nor the "[3]" that the tests expect
        // after the title; both are left to the base call.
        TVecForm::Nastav(av, aOkno, aNovy);
        tTestovaciPrvek A, B;
        A.Assign(av->GetItem(0));
        // With a single element B is a copy of A, so every comparison below finds agreement.
        B.Assign(av->Count() > 1 ? av->GetItem(1) : &A);
        for (int i = 2; i < av->Count(); ++i) {
            // The cast is unchecked: the selection may hold nothing but tTestovaciPrvek.
            const auto *p = static_cast<const tTestovaciPrvek *>(av->GetItem(i));
            // Compared with A and never with B, so a later match cannot hide an earlier
            // difference. Heights 4, 5, 4 start with A = 4 and B = 5, and the third leaves B at 5.
            // Heights 4, 4, 5 start equal, and the third turns B into 5.
            if (p->Vyska != A.Vyska) B.Vyska = p->Vyska;
            if (p->Nazev != A.Nazev) B.Nazev = p->Nazev;
            if (p->Typ != A.Typ) B.Typ = p->Typ;
            if (p->Druh != A.Druh) B.Druh = p->Druh;
            if (p->Spodek != A.Spodek) B.Spodek = p->Spodek;
            if (p->TriStav != A.TriStav) B.TriStav = p->TriStav;
            PriznakyDialogu::KombinujPriznak(kBit, p->Priznaky, A.Priznaky, B.Priznaky);
            B.Srafovani.Kombinuj(A.Srafovani, p->Srafovani);
        }
        const bool vice = av->Count() > 1;
        eVyska->setText(A.Vyska == B.Vyska ? UNI::KratkyTvarCisla(A.Vyska) : QString());
        UNI::SpolecnyTextEdit(eNazev, A.Nazev, B.Nazev);
        // Index -1 means no item is chosen, and OKClick takes it as "keep each element's own".
        eTyp->SetItemIndex(A.Typ == B.Typ ? A.Typ : -1);
        eDruh->setCurrentIndex(A.Druh == B.Druh ? A.Druh : -1);
        UNI::SpolecnaHodnotaCheckBox(eSpodek, A.Spodek, B.Spodek);
        // The false says that a set bit checks the box; with true the meaning is inverted, as the
        // last test shows.
        PriznakyDialogu::NastavCheckboxPodlePriznaku(kBit, A.Priznaky, B.Priznaky, false, vice, ePriznak);
        // The list has to be filled before a value can be chosen in it. For several elements it
        // also gets the entry "- neměnit -", whose data is -1.
        NullableComboboxUtil::NaplnTriStavovyCombobox(eTriStav, vice);
        NullableComboboxUtil::VyberVTriStavovemComboboxu(eTriStav, A.TriStav, B.TriStav);
        frSrafovani->Nastav(&A.Srafovani, &B.Srafovani);
        UNI::NastavAllowGrayed({eSpodek, ePriznak}, vice);
    }

    // Reads the height into C before the write-back starts, so a text that cannot be parsed leaves
    // every element as it was. Each field is then written under its own condition, the reverse of
    // how Nastav left its control without a value.
    void OKClick() override {
        tTestovaciPrvek C;
        C.Vyska = UNI::NactiDesetinneCislo(eVyska);
        const bool vice = v->Count() > 1;
        ZapisDoVsech([] { return std::make_unique<tTestovaciPrvek>(); },
                     [&](tObjektHT *o) {
                         auto *p = static_cast<tTestovaciPrvek *>(o);
                         // An empty edit stands for differing heights or an emptied number, and
                         // C.Vyska then holds nothing the user entered. The test is on the
                         // untrimmed text.
                         if (!eVyska->text().isEmpty()) p->NastavVysku(C.Vyska);
                         const QString nazev = UNI::OrizniText(eNazev->text());
                         // With several elements a blank name means that they keep their own; with
                         // one there is nothing to keep, so an empty name can be written.
                         if (!vice || !nazev.isEmpty()) p->Nazev = nazev;
                         // Without the check, -1 would be cast to 255 and stored as a type.
                         if (eTyp->ItemIndex() >= 0) p->Typ = uint8_t(eTyp->ItemIndex());
                         if (eDruh->currentIndex() >= 0) p->Druh = eDruh->currentIndex();
                         // isChecked() is also true for a partially checked box, so without this
                         // test an untouched box would write true to all the elements.
                         if (eSpodek->checkState() != Qt::PartiallyChecked) p->Spodek = eSpodek->isChecked();
                         UNI::CheckBoxDoBituByte(p->Priznaky, ePriznak, kBit, false);
                         // The check cannot be dropped: with nothing chosen DejTriStavovyCombobox
                         // returns 255, which is also a value the user can choose, and it would
                         // overwrite each element's own.
                         if (NullableComboboxUtil::JeTriStavovyComboboxZadan(eTriStav))
                             p->TriStav = NullableComboboxUtil::DejTriStavovyCombobox(eTriStav);
                         frSrafovani->ZapisNastaveniDoPrvku(&p->Srafovani);
                     });
        // A refused write must not get this far, since the dialog has to stay open with its
        // entries.
        done(ModalniVysledek::mrOk);
    }

    // Public, so the tests can fill and read the controls directly. Obsah is their parent and
    // deletes them.
    QLineEdit *eVyska, *eNazev;
    TRadioGroup *eTyp;
    QComboBox *eDruh, *eTriStav;
    QCheckBox *eSpodek, *ePriznak;
    TfrSrafovaniFrame *frSrafovani;
};

// Three elements; "lisi" says which of them differs from the others in every field.
struct Prvky {
    // Declared before v, so the elements outlive the selection that points to them.
    tTestovaciPrvek p[3];
    tVyber v;
    // pocet is how many elements are selected, 1 to 3; lisi is the index of the differing one, or
    // -1 for none. All three are filled either way.
    Prvky(int pocet, int lisi) {
        for (int i = 0; i < 3; ++i) {
            p[i].Vyska = 4;
            p[i].Nazev = QStringLiteral("Lampa");
            p[i].Typ = 1;
            p[i].Druh = 2;
            p[i].Spodek = true;
            p[i].TriStav = 1;
            p[i].Priznaky = kBit | 1;
            p[i].Srafovani.Typ = 1;
            p[i].Srafovani.NazevSrafy = QStringLiteral("HTW1");
        }
        if (lisi >= 0) {
            tTestovaciPrvek &j = p[lisi];
            j.Vyska = 5;
            j.Nazev = QStringLiteral("Jiná");
            j.Typ = 0;
            j.Druh = 0;
            j.Spodek = false;
            j.TriStav = 0;
            j.Priznaky = 1;
            // The hatch differs by its name alone; its Typ stays 1.
            j.Srafovani.NazevSrafy = QStringLiteral("CIHLY");
        }
        for (int i = 0; i < pocet; ++i) v.Add(&p[i], false);
    }
};

// A failed ASSERT leaves just this helper, not the test that called it, and it requires a void
// function.
void Ukaz(TTestovaciForm &f) {
    f.show();
    ASSERT_TRUE(Cekani::Ukazano(&f));
}

// Replaces the whole text by key events. Each character is sent as the event's text with an
// unknown key, so letters such as "ž" arrive without needing a key code of their own.
void Napis(QLineEdit *e, const QString &text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    for (QChar ch : text) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace

TEST(VzorDialogu, SlouceniNeshodnychPrvku) {
    struct Pripad {
        const char *popis;
        int pocet, lisi;
        bool spolecne;
    };
    // Cases of one and two elements never enter the merging loop. With three, a differing second
    // checks that the loop keeps the difference B already has, and a differing third that the loop
    // finds one.
    const Pripad pripady[] = {
        {"one element", 1, -1, true},
        {"two that agree", 2, -1, true},
        {"two that differ", 2, 1, false},
        {"first and third agree, the second differs", 3, 1, false},
        {"only the third differs", 3, 2, false},
    };
    for (const Pripad &c : pripady) {
        Prvky d(c.pocet, c.lisi);
        TTestovaciForm f;
        f.Nastav(&d.v, nullptr, false);
        EXPECT_EQ(f.windowTitle(), c.pocet > 1 ? QStringLiteral("Lampa, osvětlení [%1]").arg(c.pocet)
                                               : QStringLiteral("Lampa, osvětlení"))
            << c.popis;
        if (c.spolecne) {
            EXPECT_EQ(f.eVyska->text(), QStringLiteral("4")) << c.popis;
            EXPECT_EQ(f.eNazev->text(), QStringLiteral("Lampa")) << c.popis;
            EXPECT_EQ(f.eTyp->ItemIndex(), 1) << c.popis;
            EXPECT_EQ(f.eDruh->currentIndex(), 2) << c.popis;
            EXPECT_EQ(f.eSpodek->checkState(), Qt::Checked) << c.popis;
            EXPECT_EQ(f.ePriznak->checkState(), Qt::Checked) << c.popis;
            EXPECT_EQ(f.eTriStav->currentText(), QStringLiteral("Ano")) << c.popis;
            EXPECT_TRUE(f.frSrafovani->ShodneProUkazku()) << c.popis;
        } else {
            EXPECT_TRUE(f.eVyska->text().isEmpty()) << c.popis;
            EXPECT_TRUE(f.eNazev->text().isEmpty()) << c.popis;
            EXPECT_EQ(f.eTyp->ItemIndex(), -1) << c.popis;
            EXPECT_EQ(f.eDruh->currentIndex(), -1) << c.popis;
            EXPECT_EQ(f.eSpodek->checkState(), Qt::PartiallyChecked) << c.popis;
            EXPECT_EQ(f.ePriznak->checkState(), Qt::PartiallyChecked) << c.popis;
            EXPECT_EQ(f.eTriStav->currentText(), QStringLiteral("- neměnit -")) << c.popis;
            EXPECT_FALSE(f.frSrafovani->ShodneProUkazku()) << c.popis;
        }
        EXPECT_EQ(f.eSpodek->isTristate(), c.pocet > 1) << c.popis;
        EXPECT_EQ(f.eTriStav->findData(-1) >= 0, c.pocet > 1) << c.popis;
    }
}

TEST(VzorDialogu, PrazdneNechajiAVyplneninePrepisi) {
    Prvky d(3, 1);
    TTestovaciForm f;
    f.Nastav(&d.v, nullptr, false);
    Ukaz(f);
    // Only the name (Czech, typed key by key) and the kind are filled.
    Napis(f.eNazev, QStringLiteral("Dlažba žulová"));
    // The elements hold kinds 2, 0 and 2, so 1 is new to each of them.
    f.eDruh->setCurrentIndex(1);
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(f.result(), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.p[i].Nazev, QStringLiteral("Dlažba žulová")) << i;
        EXPECT_EQ(d.p[i].Druh, 1) << i;
        EXPECT_EQ(d.p[i].Vyska, i == 1 ? 5 : 4) << i;
        EXPECT_EQ(d.p[i].Typ, i == 1 ? 0 : 1) << i;
        EXPECT_EQ(d.p[i].Spodek, i != 1) << i;
        EXPECT_EQ(d.p[i].TriStav, i == 1 ? 0 : 1) << i;
        EXPECT_EQ(d.p[i].Priznaky, i == 1 ? 1 : kBit | 1) << i;
        EXPECT_EQ(d.p[i].Srafovani.NazevSrafy, i == 1 ? QStringLiteral("CIHLY") : QStringLiteral("HTW1")) << i;
        EXPECT_EQ(d.p[i].Zmeny, std::vector<tTypZmeny>{chVlastnosti}) << i;
    }

    // The second half fills the controls the first left alone, and the name left empty must now
    // survive in each element.
    Prvky e(3, 2);
    TTestovaciForm g;
    g.Nastav(&e.v, nullptr, false);
    Ukaz(g);
    // The edit takes an expression: 1+1 is written as 2.
    Napis(g.eVyska, QStringLiteral("1+1"));
    g.eTyp->SetItemIndex(0);
    g.eSpodek->setCheckState(Qt::Unchecked);
    g.ePriznak->setCheckState(Qt::Checked);
    // Looked up by its data, so the test does not depend on where the entry stands in the list.
    g.eTriStav->setCurrentIndex(g.eTriStav->findData(255));
    QTest::mouseClick(g.OK, Qt::LeftButton);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.p[i].Vyska, 2) << i;
        EXPECT_EQ(e.p[i].Typ, 0) << i;
        EXPECT_FALSE(e.p[i].Spodek) << i;
        EXPECT_EQ(e.p[i].Priznaky, kBit | 1) << i;
        EXPECT_EQ(e.p[i].TriStav, 255) << i;
        EXPECT_EQ(e.p[i].Nazev, i == 2 ? QStringLiteral("Jiná") : QStringLiteral("Lampa")) << i;
    }
}

TEST(VzorDialogu, JedenPrvekAPrazdnaEditace) {
    Prvky d(1, -1);
    TTestovaciForm f;
    f.Nastav(&d.v, nullptr, true);
    Ukaz(f);
    f.eVyska->clear();
    f.eNazev->setText(QStringLiteral("   "));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_EQ(d.p[0].Vyska, 4);               // an emptied number is not written
    EXPECT_EQ(d.p[0].Nazev, QString());       // one element: the trimmed text always

    TTestovaciForm g;
    g.Nastav(&d.v, nullptr, false);
    Ukaz(g);
    g.eVyska->setText(QStringLiteral("  "));  // blanks count as filled and write 0
    QTest::mouseClick(g.OK, Qt::LeftButton);
    EXPECT_EQ(d.p[0].Vyska, 0);
}

TEST(VzorDialogu, ChybneCisloNezapiseNic) {
    tZaznamDialogu zaznam;
    Prvky d(2, -1);
    TTestovaciForm f;
    f.Nastav(&d.v, nullptr, false);
    Ukaz(f);
    // A valid change beside the bad number: if anything were written before parsing, Druh would
    // become 0 instead of staying 2.
    f.eDruh->setCurrentIndex(0);
    f.eVyska->setText(QStringLiteral("abc+"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(zaznam.Texty(), QStringList{QStringLiteral("Výška: hodnota „abc+“ (desetinné číslo) je chybně zadána.")});
    EXPECT_TRUE(f.eVyska->hasFocus());
    EXPECT_EQ(f.eVyska->selectedText(), QStringLiteral("abc+"));
    for (auto &p : d.p) {
        EXPECT_EQ(p.Druh, 2);
        EXPECT_TRUE(p.Zmeny.empty());
    }
    // The third element refuses: none of them changes.
    d.p[1].ZamitnoutZapis = true;
    // This number parses, so the click reaches the write-back. p[0] comes before the refusing p[1]
    // and must still keep height 4 and kind 2.
    f.eVyska->setText(QStringLiteral("9"));
    QTest::mouseClick(f.OK, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    for (auto &p : d.p) {
        EXPECT_EQ(p.Vyska, 4);
        EXPECT_EQ(p.Druh, 2);
    }
}

TEST(VzorDialogu, TriStavovyComboboxAPriznaky) {
    QComboBox c;
    NullableComboboxUtil::NaplnTriStavovyCombobox(&c, false);
    ASSERT_EQ(c.count(), 3);
    // Values 1 and 0 differ, and without the entry for "no change" nothing can be selected.
    NullableComboboxUtil::VyberVTriStavovemComboboxu(&c, 1, 0);
    EXPECT_EQ(c.currentIndex(), -1);  // one element has no "- neměnit -"
    EXPECT_FALSE(NullableComboboxUtil::JeTriStavovyComboboxZadan(&c));
    EXPECT_EQ(NullableComboboxUtil::DejTriStavovyCombobox(&c), 255);
    NullableComboboxUtil::VyberVTriStavovemComboboxu(&c, 0, 0);
    EXPECT_EQ(NullableComboboxUtil::DejTriStavovyCombobox(&c), 0);
    EXPECT_TRUE(NullableComboboxUtil::JeTriStavovyComboboxZadan(&c));

    uint8_t b = 0xF0;
    // Under mask 0x03 the element's 2 differs from A's 1, so B takes those two bits from the
    // element: 0xF0 becomes 0xF2, with the upper bits untouched.
    PriznakyDialogu::KombinujPriznak(uint8_t(0x03), uint8_t(0x02), uint8_t(0x01), b);
    EXPECT_EQ(b, 0xF2);
    PriznakyDialogu::KombinujPriznak(uint8_t(0x03), uint8_t(0x01), uint8_t(0x01), b);
    EXPECT_EQ(b, 0xF2);  // the same as A's: B keeps its bits
    QCheckBox box;
    // The bit is set in both values, yet the box ends up unchecked, because the fourth argument
    // inverts the meaning.
    PriznakyDialogu::NastavCheckboxPodlePriznaku(4, 4, 4, true, false, &box);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    EXPECT_FALSE(box.isTristate());

    TMyStrings s;
    s.SetStrings({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_EQ(s.Strings().size(), 2);
}
