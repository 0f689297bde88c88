/*
 * Checks the code-picking frames of the inventory, each a label beside a combo box. A table pairs
 * every frame's factory with its expected label, combo name and the data module method that
 * supplies its lines, and one test runs the same layout and content checks over all rows. The
 * other two tests take a single frame each and cover setting a value, clearing it by key and the
 * width of the opened list.
 */
#include "survey/ui/frKodyInventarizace.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <memory>

#include "survey/Inventarizace.h"

namespace {

// One row of expectations. The factory returns a bare pointer that the caller must own, and the
// list is a member function pointer, so it needs a module object when called.
struct tRamec {
    std::function<TfrKodInventarizace *()> vytvor;
    const char16_t *popisek;
    const char *combo;
    void (TdmInventarizace::*seznam)(QStringList *, bool) const;
};

// The table is built once, on the first call, and holds only factories, so no widget is created
// before a test asks for one.
const std::vector<tRamec> &Ramce() {
    static const std::vector<tRamec> r = {
        {[] { return new TfrFyziologickeStari; }, u"Fyziologické stáří:", "eFyziologickeStari",
         &TdmInventarizace::DejFyziologickeStariSeznam},
        {[] { return new TfrZdravotniStav; }, u"Zdravotní stav:", "eZdravotniStav",
         &TdmInventarizace::DejZdravotniStavSeznam},
        {[] { return new TfrFunkcniVyznam; }, u"Funkční význam:", "eFunkcniVyznam",
         &TdmInventarizace::DejFunkcniVyznamSeznam},
        {[] { return new TfrEstetickyVyznam; }, u"Estetický význam:", "eEstetickyVyznam",
         &TdmInventarizace::DejEstetickyVyznamSeznam},
        {[] { return new TfrNalehavostZasahu; }, u"Naléhavost zásahu:", "eNalehavostZasahu",
         &TdmInventarizace::DejNalehavostZasahuSeznam},
    };
    return r;
}

}  // namespace

TEST(RamceKodu, VytvoreniPopisekAPolozky) {
    for (const tRamec &r : Ramce()) {
        std::unique_ptr<TfrKodInventarizace> f(r.vytvor());
        SCOPED_TRACE(r.combo);
        EXPECT_EQ(f->Popisek()->text(), QString::fromUtf16(r.popisek));
        EXPECT_EQ(f->Combo()->objectName(), r.combo);
        EXPECT_FALSE(f->Combo()->isEditable());
        EXPECT_EQ(f->Combo()->maxVisibleItems(), 20);
        // The box stands at x 168 and is at least 225 x 21, grown so that every line, once
        // chosen, shows whole in the closed box; the label is not cut either.
        const QRect g = f->Combo()->geometry();
        EXPECT_EQ(g.topLeft(), QPoint(168, 0));
        EXPECT_GE(g.width(), 225);
        EXPECT_GE(g.height(), std::max(21, f->Combo()->minimumSizeHint().height()));
        // QRect::right() is left + width - 1: a box 225 wide at x 168 ends at 392, so the frame
        // must be 393 wide.
        EXPECT_EQ(f->size(), QSize(g.right() + 1, g.height()));
        EXPECT_GE(f->Popisek()->width(), f->Popisek()->sizeHint().width());
        EXPECT_LE(f->Popisek()->geometry().right(), g.left());
        QStyleOptionComboBox opt;
        opt.initFrom(f->Combo());
        opt.rect = QRect(QPoint(0, 0), g.size());
        // The style reports the part left for text without the arrow and borders, which is
        // narrower than the box itself.
        const int pole =
            f->Combo()->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, f->Combo()).width();
        const QFontMetrics fm(f->Combo()->font());
        for (int i = 0; i < f->Combo()->count(); ++i)
            EXPECT_LE(fm.horizontalAdvance(f->Combo()->itemText(i)), pole) << f->Combo()->itemText(i).toStdString();
        QStringList ocekavane;
        (dmInventarizace().*r.seznam)(&ocekavane, true);
        QStringList polozky;
        for (int i = 0; i < f->Combo()->count(); ++i) polozky << f->Combo()->itemText(i);
        EXPECT_EQ(polozky, ocekavane);
        EXPECT_EQ(f->AktHodnota(), -1);  // nothing chosen at first
        EXPECT_FALSE(f->JeVyplneno());
    }
}

TEST(RamceKodu, NastavAktHodnotaJeVyplneno) {
    TfrFyziologickeStari f;
    // The cases below rely on six lines, valid indexes 0 to 5, so that 6 is the first value out of
    // range.
    ASSERT_EQ(f.Combo()->count(), 6);
    struct Pripad {
        int hodnota, akt;
    } const pripady[] = {{3, 3}, {0, 0}, {5, 5}, {6, -1}, {-1, -1}, {255, -1}};
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.hodnota);
        // Starting from a valid choice proves that an out-of-range value clears the selection
        // instead of leaving 2 in place.
        f.Nastav(2);
        f.Nastav(p.hodnota);
        EXPECT_EQ(f.AktHodnota(), p.akt);
        EXPECT_EQ(f.JeVyplneno(), p.akt >= 0);
    }
    // Index 0 is a real choice shown as a dash and counts as filled in, unlike -1.
    f.Nastav(0);
    EXPECT_EQ(f.Combo()->currentText(), "-");
}

TEST(RamceKodu, DeleteZrusiVyberARozbaleniJeDostSiroke) {
    TfrNalehavostZasahu f;
    f.show();
    f.Nastav(2);
    QTest::keyClick(f.Combo(), Qt::Key_Delete);
    EXPECT_EQ(f.AktHodnota(), -1);
    EXPECT_FALSE(f.JeVyplneno());
    // Other keys still move the choice.
    f.Nastav(1);
    QTest::keyClick(f.Combo(), Qt::Key_Down);
    EXPECT_EQ(f.AktHodnota(), 2);

    f.Combo()->showPopup();
    const QFontMetrics fm(f.Combo()->font());
    const int nejsirsi = fm.horizontalAdvance(f.Combo()->itemText(1));  // the longest urgency text
    // The opened list is as wide as the box or its widest line, with room for a scroll bar.
    const int posuvnik = f.Combo()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, f.Combo());
    EXPECT_GE(f.Combo()->view()->minimumWidth(), std::max(nejsirsi, f.Combo()->width()) + posuvnik);
    f.Combo()->hidePopup();
}
