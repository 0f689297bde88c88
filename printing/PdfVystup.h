#pragma once
// The bytes of Qt's PDF writer on their way into the file. The writer can only keep a picture
// lossless (Flate) or encode it as JPEG at a quality of its own choosing; the export wants
// JPEG at the user's quality. So this device stores each colour picture as it passes (the
// writer's JPEG decoded, or its lossless pixels unpacked) again as JPEG at the quality asked
// for, and corrects the cross-reference table for the bytes it changed. Everything else goes straight into the
// target as it comes, so the file grows page by page and nothing waits in memory but the one
// picture being re-encoded.
// It also writes what the writer cannot: the author, subject and keywords into the document
// information (readers that ignore XMP show only those) and the viewer preference that the
// document opens fitted to the window.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class tPdfVystup : public QIODevice {
public:
    // jpgKvalita 1..100 re-encodes the pictures; 0 passes everything through unchanged.
    tPdfVystup(QIODevice &cil, int jpgKvalita);
    ~tPdfVystup() override;

    bool isSequential() const override { return true; }
    // Before the first byte: what the document information gains beside the writer's title
    // and creator, and whether a viewer opens the page fitted to its window.
    void Doplnit(const QString &autor, const QString &predmet, const QString &klicovaSlova, bool prizpusobitOknu);
    // Writes what is still held back (the cross-reference table and the trailer) once the
    // writer has ended; true when every byte reached the target.
    bool Dokonci();
    // The target's error, empty while there is none.
    QString Chyba() const { return fChyba; }
    // Pictures stored as JPEG so far.
    int PocetJpeg() const { return fPocetJpeg; }
    // Called after each piece the writer hands over (empty: nothing); it runs inside the
    // writer, so it must not throw.
    void PriZapisu(std::function<void()> f) { fPriZapisu = std::move(f); }
    // The bytes the writer has given so far.
    qint64 Prijato() const { return fPrijato; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    enum class tStav { Bezny, Slovnik, Data, Delka, Konec };
    struct tObrazek;

    void Zpracuj();
    void Posli(const char *data, qint64 len);
    void Posli(const QByteArray &b) { Posli(b.constData(), b.size()); }
    // Passes the first n bytes of the buffer unchanged.
    void Propust(qint64 n);
    void ZacniObrazek(qint64 konecSlovniku);
    bool DokonciObrazek();
    qint64 NovaPozice(qint64 puvodni) const;
    // Puts bytes of its own before the first n bytes of the buffer that are still to come.
    void Vloz(qint64 n, const QByteArray &vlozeno);

    QIODevice &fCil;
    int fKvalita;
    QByteArray fBuf;
    qint64 fPrijato = 0;   // bytes received, i.e. the writer's own position after fBuf
    qint64 fPosun = 0;     // bytes written minus bytes received so far (before fBuf)
    // From the writer's position first, positions move by the second.
    std::vector<std::pair<qint64, qint64>> fZlomy;
    tStav fStav = tStav::Bezny;
    std::unique_ptr<tObrazek> fObr;
    QString fChyba;
    QByteArray fDoplnekInfo, fDoplnekKatalog;  // still to be put in; empty once done
    int fPocetJpeg = 0;
    std::function<void()> fPriZapisu;
};
