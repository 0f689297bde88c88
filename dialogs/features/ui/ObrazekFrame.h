#pragma once
// The picture frame of the picture and title block dialogs: where one picture comes from (a
// file, the clipboard), whether its bytes are kept in the project, refreshed from the file when
// the project opens, and whether its proportions are kept. It edits a working copy; the owner
// takes it back on confirming.
#include <QGroupBox>
#include <functional>

#include "elements/landscape/VlozenyObrazek.h"

class QCheckBox;
class QImage;
class QLineEdit;
class QMimeData;
class QPushButton;
class QTimer;

class TfrObrazekFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit TfrObrazekFrame(const QString &titulek, QWidget *parent = nullptr);

    // The working copy becomes a copy of the picture; the controls show it.
    void Nastav(const tVlozenyObrazek &obrazek);
    // The target takes a copy of the working copy.
    void ZiskejNastaveni(tVlozenyObrazek &cil) const;
    void Enable(bool povolit);
    void NastavFormaty(bool metafile, bool bitmapa);
    // The owner is to refresh the element's picture from its file when its dialog is confirmed.
    bool AktualizovatPriZavreni() const { return fAktualizovatPriZavreni; }
    void SetAktualizovatPriZavreni(bool aktualizovat);
    // A picture handed over by the caller (a page of a document, ...), its native size in
    // millimetres: kept in the project as raster data.
    void VlozGraphic(const QImage &obrazek, double vyskaMm, double sirkaMm);
    // Takes a picture from the clipboard data (an enhanced metafile where allowed, else a
    // bitmap); false when they hold nothing usable, and then nothing changes.
    bool VlozData(const QMimeData *data);
    // The same from the system clipboard.
    bool Vloz();
    // The picture now comes from this file (as the open dialog gives it).
    void OtevriSoubor(const QString &soubor);
    // Whether the clipboard data hold something the frame may paste.
    bool LzeVlozit(const QMimeData *data) const;

    const tVlozenyObrazek &Obrazek() const { return fObrazek; }
    tVlozenyObrazek &Obrazek() { return fObrazek; }

    // Called after a new picture was chosen or pasted.
    std::function<void()> PoZmene;

    QLineEdit *eSoubor, *eSouborVlozeny;
    QPushButton *aOtevrit, *aVlozit, *aAktualizovat;
    QCheckBox *eUlozit, *eAktualizovatPriOtevreni, *eDodrzetProporce;

    // The largest side of a pasted metafile's picture, and the resolution it is rendered at.
    static constexpr int kMetafileDpi = 600, kMetafileNejvetsiStrana = 10000;

private:
    tVlozenyObrazek fObrazek;
    bool fIsEnabled = true;
    bool fSmiMetafile = false, fSmiBitmapu = true;
    bool fAktualizovatPriZavreni = false;
    bool fProgramove = false;
    QTimer *fSchranka;

    void NactiOvladani();
    void ObnovStavy();
    void PoVlozeni();
};
