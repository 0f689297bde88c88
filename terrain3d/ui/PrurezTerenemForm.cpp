/*
 * Edits the label, font size and font of one or several terrain section lines at once. Nastav
 * fills the fields from the selection and leaves a field empty where the lines differ; OKClick
 * writes the fields back, and on several lines an empty one keeps each line's own value.
 * ZacinaMenit opens the change and Zmenil ends it, also when reading the size fails.
 */
#include "terrain3d/ui/PrurezTerenemForm.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "core/UNIZpravy.h"
#include "core/ui/UNIVstup.h"
#include "project/Prvky.h"
#include "terrain3d/PrurezTerenem.h"

namespace {
// The cast is unchecked: the selection must hold section lines only.
tPrurezTerenem *CaraVyberuPF(tVyber *v, int i) { return static_cast<tPrurezTerenem *>(v->GetItem(i)); }

// The shared value over the selection, or nothing when the lines differ.
template <class F> bool SpolecnaHodnotaPF(tVyber *v, F pole, decltype(pole(std::declval<const tPrurezTerenem &>())) &h) {
    // The first line is read without a test, so the selection must not be empty. When the lines
    // differ, h still holds the first one's value, so callers must go by the result.
    h = pole(*CaraVyberuPF(v, 0));
    for (int i = 1; i < v->Count(); ++i)
        if (!(pole(*CaraVyberuPF(v, i)) == h)) return false;
    return true;
}
} // namespace

tPrurezTerenemForm::tPrurezTerenemForm(QWidget *parent) : TVecForm(parent) {
    auto *l = ZalozObsah<QVBoxLayout>(QStringLiteral("Průřez terénem"), 0);
    auto *f = new QFormLayout;
    l->addLayout(f);
    eOznaceni = new QLineEdit(Obsah);
    eOznaceni->setObjectName(QStringLiteral("eOznaceni"));
    eOznaceni->setToolTip(QStringLiteral("Zadejte např. A pro vytvoření řezu A-A'"));
    f->addRow(QStringLiteral("O&značení průřezu:"), eOznaceni);
    eVelikostPisma = new QLineEdit(Obsah);
    eVelikostPisma->setObjectName(QStringLiteral("eVelikostPisma"));
    f->addRow(QStringLiteral("&Velikost písma:"), eVelikostPisma);
    ePismo = new QComboBox(Obsah);
    ePismo->setObjectName(QStringLiteral("ePismo"));
    ePismo->setEditable(true);
    ePismo->addItems(QFontDatabase::families());
    f->addRow(QStringLiteral("&Písmo:"), ePismo);
}

void tPrurezTerenemForm::Nastav(tVyber *av, tOkno *aOkno, bool aNovy) {
    TVecForm::Nastav(av, aOkno, aNovy);
    QString s;
    eOznaceni->setText(SpolecnaHodnotaPF(av, [](const tPrurezTerenem &p) { return p.Oznaceni; }, s) ? s : QString());
    double d = 0;
    // The size the lines share, every digit kept behind the text; none when they differ.
    const bool stejnaVelikost = SpolecnaHodnotaPF(av, [](const tPrurezTerenem &p) { return p.VelikostPisma; }, d);
    UNI::ZobrazPresneCislo(eVelikostPisma, d, !stejnaVelikost);
    const bool stejnePismo = SpolecnaHodnotaPF(av, [](const tPrurezTerenem &p) { return p.Pismo; }, s);
    const int i = stejnePismo ? ePismo->findText(s) : -1;
    ePismo->setCurrentIndex(i);
    // Set after the index, because choosing an index replaces the text. A font not installed here
    // has index -1, yet its name still shows and survives OK.
    ePismo->setEditText(stejnePismo ? s : QString());
    // The label is what one usually comes to change.
    QTimer::singleShot(0, eOznaceni, [e = eOznaceni] { e->setFocus(); });
}

void tPrurezTerenemForm::OKClick() {
    ZacinaMenit();
    double velikost = 0;
    try {
        // The number first: a wrong one leaves every line as it was, with the dialog open.
        velikost = UNI::NactiDesetinneCislo(eVelikostPisma);
    } catch (...) {
        // Ends the change begun above before the exception goes on.
        Zmenil();
        throw;
    }
    const bool jeden = v->Count() == 1;
    const QString oznaceni = eOznaceni->text().trimmed(), pismo = ePismo->currentText().trimmed();
    const bool velikostZadana = !eVelikostPisma->text().trimmed().isEmpty();
    for (int i = 0; i < v->Count(); ++i) {
        tPrurezTerenem *p = CaraVyberuPF(v, i);
        // A single line can have its label or font cleared; on several, an empty field may only
        // mean that they differ.
        if (jeden || !oznaceni.isEmpty()) p->Oznaceni = oznaceni;
        // An empty size is never written, not even to a single line.
        if (velikostZadana) p->VelikostPisma = velikost;
        if (jeden || !pismo.isEmpty()) p->Pismo = pismo;
    }
    done(ModalniVysledek::mrOk);
    Zmenil();
}
