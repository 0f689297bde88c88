#pragma once
// Helpers of the property dialogs: the tri-state combo box ("- neměnit -" for elements that
// differ, "- nenastaveno -", "Ano", "Ne"), the merging of flag bits over several elements,
// a radio group with an item index, and a holder of a fixed string list.
#include <QGroupBox>
#include <QObject>
#include <QStringList>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;

namespace NullableComboboxUtil {
// Items: "- neměnit -" (-1) when several elements are edited, "- nenastaveno -" (255),
// "Ano" (1), "Ne" (0).
void NaplnTriStavovyCombobox(QComboBox *combo, bool vicePrvku);
// The item of the common value, else "- neměnit -" (none with one element).
void VyberVTriStavovemComboboxu(QComboBox *combo, int hodnotaA, int hodnotaB);
// No item 255; object 0 gives 0, 1 gives 1, anything else 255.
uint8_t DejTriStavovyCombobox(const QComboBox *combo);
bool JeTriStavovyComboboxZadan(const QComboBox *combo);
} // namespace NullableComboboxUtil

namespace PriznakyDialogu {
// When the further element's bits under the mask differ from A's, B's bits under the mask
// become the further element's.
void KombinujPriznak(uint32_t maska, uint32_t dalsi, uint32_t a, uint32_t &b);
void KombinujPriznak(uint8_t maska, uint8_t dalsi, uint8_t a, uint8_t &b);
// Grayed where A and B differ under the mask, else checked when set (cleared when inverted).
void NastavCheckboxPodlePriznaku(uint32_t maska, uint32_t a, uint32_t b, bool obracene, bool vicePrvku,
                                 QCheckBox *box);
} // namespace PriznakyDialogu

// A group of radio buttons with one item index; -1 when none is checked.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &titulek, const QStringList &polozky, QWidget *parent = nullptr);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton *Tlacitko(int i) const;
    int Count() const;

signals:
    void Kliknuto(int index);
    // The checked item changed, by a click or by SetItemIndex: what hangs on the choice
    // follows it however it was made.
    void Vybrano(int index);

private:
    QButtonGroup *fSkupina;
};

// A fixed string list carried by an object (code tables of data modules).
class TMyStrings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const QStringList &Strings() const { return fStrings; }
    void SetStrings(const QStringList &s) { fStrings = s; }

private:
    QStringList fStrings;
};
