/*
 * Helpers that show one setting of several elements and tell "differs" from a real value:
 * three-state combo boxes, check boxes for flag bits, and an indexed radio group. In the combo
 * boxes 1 is yes, 0 no, 255 unset and -1 "leave unchanged". When writing,
 * JeTriStavovyComboboxZadan has to be asked first, because DejTriStavovyCombobox returns 255 for
 * both unset and unchanged.
 */
#include "dialogs/features/ui/NullableComboboxUtil.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace NullableComboboxUtil {

void NaplnTriStavovyCombobox(QComboBox *combo, bool vicePrvku) {
    if (!combo) return;
    combo->clear();
    if (vicePrvku) combo->addItem(QStringLiteral("- neměnit -"), -1);
    combo->addItem(QStringLiteral("- nenastaveno -"), 255);
    combo->addItem(QStringLiteral("Ano"), 1);
    combo->addItem(QStringLiteral("Ne"), 0);
}

// Differing values look for the -1 item. Where the list lacks it, findData itself returns -1 and
// nothing is selected.
void VyberVTriStavovemComboboxu(QComboBox *combo, int hodnotaA, int hodnotaB) {
    if (!combo) return;
    combo->setCurrentIndex(combo->findData(hodnotaA == hodnotaB ? hodnotaA : -1));
}

uint8_t DejTriStavovyCombobox(const QComboBox *combo) {
    if (!combo || combo->currentIndex() < 0) return 255;
    const int o = combo->currentData().toInt();
    return o == 0 ? 0 : (o == 1 ? 1 : 255);
}

bool JeTriStavovyComboboxZadan(const QComboBox *combo) {
    return combo && combo->currentIndex() >= 0 && combo->currentData().toInt() != -1;
}

} // namespace NullableComboboxUtil

namespace PriznakyDialogu {

// If dalsi agrees with a, b stays untouched, so an earlier difference survives. With mask 4, a =
// 5, dalsi = 1 and b = 5, b becomes 1.
void KombinujPriznak(uint32_t maska, uint32_t dalsi, uint32_t a, uint32_t &b) {
    if ((dalsi & maska) != (a & maska)) b = (b & ~maska) | (dalsi & maska);
}

void KombinujPriznak(uint8_t maska, uint8_t dalsi, uint8_t a, uint8_t &b) {
    uint32_t b32 = b;
    KombinujPriznak(uint32_t(maska), uint32_t(dalsi), uint32_t(a), b32);
    b = uint8_t(b32);
}

void NastavCheckboxPodlePriznaku(uint32_t maska, uint32_t a, uint32_t b, bool obracene, bool vicePrvku,
                                 QCheckBox *box) {
    if (!box) return;
    box->setTristate(vicePrvku);
    if ((a & maska) != (b & maska)) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        return;
    }
    const bool nastaven = (a & maska) != 0;
    // With obracene the box shows the opposite of the bit: a set bit gives an unchecked box.
    box->setCheckState(nastaven != obracene ? Qt::Checked : Qt::Unchecked);
}

} // namespace PriznakyDialogu

TRadioGroup::TRadioGroup(const QString &titulek, const QStringList &polozky, QWidget *parent)
    : QGroupBox(titulek, parent), fSkupina(new QButtonGroup(this)) {
    auto *m = new QVBoxLayout(this);
    for (int i = 0; i < polozky.size(); ++i) {
        auto *r = new QRadioButton(polozky[i], this);
        fSkupina->addButton(r, i);
        m->addWidget(r);
    }
    connect(fSkupina, &QButtonGroup::idClicked, this, &TRadioGroup::Kliknuto);
    // Unlike idClicked, this also fires when code changes the choice. The button being switched
    // off is ignored, so moving from 1 to 2 emits Vybrano(2) once.
    connect(fSkupina, &QButtonGroup::idToggled, this, [this](int id, bool zapnuto) {
        if (zapnuto) emit Vybrano(id);
    });
}

int TRadioGroup::ItemIndex() const { return fSkupina->checkedId(); }

// An index without a button, such as -1, clears the choice, and ItemIndex then returns -1.
void TRadioGroup::SetItemIndex(int index) {
    if (QAbstractButton *b = fSkupina->button(index)) {
        b->setChecked(true);
        return;
    }
    // None checked: the group must stop being exclusive for a moment.
    fSkupina->setExclusive(false);
    for (QAbstractButton *b : fSkupina->buttons()) b->setChecked(false);
    fSkupina->setExclusive(true);
}

QRadioButton *TRadioGroup::Tlacitko(int i) const { return qobject_cast<QRadioButton *>(fSkupina->button(i)); }

int TRadioGroup::Count() const { return int(fSkupina->buttons().size()); }
