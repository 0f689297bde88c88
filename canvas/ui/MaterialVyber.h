#pragma once
// The dialog "Výběr materiálu" around the material frame, and its second mode
// "Správa vlastních textur" that only manages the user's own textures.
#include <functional>
#include <memory>

#include "core/ui/VzorForm.h"

class QPushButton;
class TfrMaterialFrame;
class tMaterial;

class TMaterialVyberForm : public TVzorBezPaneluOkForm {
    Q_OBJECT
public:
    explicit TMaterialVyberForm(QWidget *parent = nullptr);
    ~TMaterialVyberForm() override;

    // Hands the material to the frame; only OK writes into it.
    void Nastav(tMaterial *material);
    void NastavRezim(bool jenVlastniTextury);

    TfrMaterialFrame *MatFrame = nullptr;
    tMaterial *Material = nullptr;
    bool JenVlastniTextury = false;

    // The placement kept for the rest of the program run.
    struct tUmisteni {
        int Sirka = 0, Vyska = 0, Vlevo = 0, Nahore = 0;
        bool Maximalizovany = false;
    };
    static tUmisteni Umisteni;

    // Keeps the placement, then closes.
    void done(int r) override;

protected:
    void OKClick() override;
    void showEvent(QShowEvent *e) override;

private:
    // The management mode opened without a material works on this solid palette colour 7, so
    // that its controls show a material as in the chooser.
    std::unique_ptr<tMaterial> fDocasny;
};
