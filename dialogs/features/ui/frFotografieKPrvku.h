#pragma once
// The photos of one planted element on its dialog: the list with thumbnails, adding from a
// camera or a JPEG file, removing, and the viewer on a click on a thumbnail.
#include <QString>
#include <QWidget>
#include <functional>

#include "canvas/obrazky/FotoCache.h"

class QPushButton;
class QTreeWidget;
class tFotografieKPrvkuSeznam;
class tProjekt;

class TfrFotografieKPrvkuFrame : public QWidget {
    Q_OBJECT
public:
    // Given "required", the file-name prefix (the element's survey code); raises with the
    // dialog's message when it is required and empty.
    using tDejPrefix = std::function<QString(bool povinny)>;
    using tPovolAkceRodice = std::function<void()>;
    // The open-file dialog: the chosen file, or empty when cancelled.
    using tVyberSouboru = std::function<QString(QWidget *rodic, const QString &startovniSlozka)>;

    explicit TfrFotografieKPrvkuFrame(QWidget *parent = nullptr);
    ~TfrFotografieKPrvkuFrame() override;

    // Binds the frame to a project and an element's list (both, or nothing: all commands off).
    void Nastav(tProjekt *aProjekt, tFotografieKPrvkuSeznam *aSeznam, tPovolAkceRodice aPovolAkceRodice,
                tDejPrefix aFunkceZiskaniPrefixu);
    void NactiFotky();
    void NastavAkce();

    void PridatZeSouboru();
    void PridatZFotoaparatu();
    void Odstranit();
    void UkazFotku(int index);

    // The folder of the project's photos, empty for a project without a file yet.
    QString SlozkaFotografii() const;
    // The photo's file as the user sees it: the photo folder's name, a separator and the name.
    QString RelativniNazev(int index) const;
    tFotoCache &FotoCache() { return fFotoCache; }

    // Replaces the open-file dialog (tests); returns the previous one.
    static tVyberSouboru NastavVyberSouboru(tVyberSouboru vyber);

    QTreeWidget *eFotky;
    QPushButton *aPridatZFotoaparatu, *aPridatZeSouboru, *aOdstranit;

private:
    class tKresleni;
    bool Pripravit(QString &prefix);
    void PoPridani();
    int VybranyIndex() const;

    tProjekt *fProjekt = nullptr;
    tFotografieKPrvkuSeznam *fFotografieKPrvkuSeznam = nullptr;
    tDejPrefix fFunkceZiskaniPrefixu;
    tPovolAkceRodice fPovolAkceRodice;
    tFotoCache fFotoCache;
};
