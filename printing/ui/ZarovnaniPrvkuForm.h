#pragma once
// The alignment of the selected items of a print layout to the sheet: one of eight edge
// and corner directions or the centre lines, and the distances from the edge in mm. The
// last confirmed choice is remembered for the rest of the run.
#include <array>

#include "core/ui/VzorForm.h"

class QLineEdit;
class QToolButton;

class TZarovnaniPrvkuForm : public TVzorBezPaneluForm {
    Q_OBJECT
public:
    explicit TZarovnaniPrvkuForm(QWidget *parent = nullptr);

    // The eight directions in the order of the buttons.
    enum tSmer { Doleva, DolevaNahoru, Nahoru, DopravaNahoru, Doprava, DopravaDolu, Dolu, DolevaDolu };

    double vyb_Vodorovne = 0, vyb_Svisle = 0;
    bool vyb_Doleva = false, vyb_VodorovneNaStred = false, vyb_Doprava = false;
    bool vyb_Nahoru = false, vyb_SvisleNaStred = false, vyb_Dolu = false;
    bool Programove = false;

    QLineEdit *eVodorovne, *eSvisle;
    QToolButton *aProvazat;
    std::array<QToolButton *, 8> aSmer{};
    QToolButton *aNaStredVodorovne, *aNaStredSvisle;

    // Forgets the remembered choice.
    static void ZapomenVolbu();

protected:
    void showEvent(QShowEvent *e) override;
    void OKClick() override;

private:
    void KliknutiNaSmer(int i);
    void KliknutiNaStred(bool svisle);
    void ObnovOk();
    void NastavSmer(int i);  // -1 unchecks all eight
    int Smer() const;
};
