/*
 * Reads a zip package into memory and writes a new one through minizip. Reading goes entry by
 * entry and gives up on the first error, so the caller gets the whole list or an exception. For
 * writing, the constructor creates the package, each Pridej adds one finished entry, and Zavri
 * ends it and reports failure.
 */
#include "printing/reports/ZipBalik.h"

#include <QFile>
#include <unzip.h>
#include <zip.h>

#include "core/Chyby.h"

namespace ZipBalik {

std::vector<std::pair<QByteArray, QByteArray>> ObsahZipu(const QString &cesta, const QString &chyba) {
    // Closes the package on every way out, including the exceptions thrown inside the loop.
    struct tZavri {
        unzFile u;
        ~tZavri() {
            if (u) unzClose(u);
        }
    } zip{unzOpen64(QFile::encodeName(cesta).constData())};
    if (!zip.u) throw ExHortana(chyba);
    std::vector<std::pair<QByteArray, QByteArray>> polozky;
    for (int r = unzGoToFirstFile(zip.u); r != UNZ_END_OF_LIST_OF_FILE; r = unzGoToNextFile(zip.u)) {
        if (r != UNZ_OK) throw ExHortana(chyba);
        char jmeno[1024];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip.u, &info, jmeno, sizeof jmeno, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip.u) != UNZ_OK)
            throw ExHortana(chyba);
        QByteArray data;
        char kus[65536];
        int n = 0;
        while ((n = unzReadCurrentFile(zip.u, kus, sizeof kus)) > 0) data.append(kus, n);
        // The close is checked as well as the last read, because minizip reports a wrong checksum
        // only when a fully read entry is closed.
        if (unzCloseCurrentFile(zip.u) != UNZ_OK || n < 0) throw ExHortana(chyba);
        polozky.emplace_back(QByteArray(jmeno), std::move(data));
    }
    return polozky;
}

tZapisZipu::tZapisZipu(const QString &cesta) : fZip(zipOpen64(QFile::encodeName(cesta).constData(), APPEND_STATUS_CREATE)) {
    if (!fZip) throw ExHortana(QStringLiteral("Soubor %1 nelze vytvořit.").arg(cesta));
}

tZapisZipu::~tZapisZipu() {
    // Covers a writer abandoned before Zavri, for instance after an exception; the result is
    // ignored since a destructor should not throw.
    if (fZip) zipClose(zipFile(fZip), nullptr);
}

void tZapisZipu::Pridej(const char *jmeno, const QByteArray &data, bool komprimovat, bool rychle) {
    zip_fileinfo info{};
    if (zipOpenNewFileInZip(zipFile(fZip), jmeno, &info, nullptr, 0, nullptr, 0, nullptr, komprimovat ? Z_DEFLATED : 0,
                            komprimovat ? (rychle ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION) : 0) != ZIP_OK ||
        zipWriteInFileInZip(zipFile(fZip), data.constData(), unsigned(data.size())) != ZIP_OK ||
        zipCloseFileInZip(zipFile(fZip)) != ZIP_OK)
        throw ExHortana(QStringLiteral("Sešit nelze zapsat."));
}

void tZapisZipu::Zavri() {
    const int r = zipClose(zipFile(fZip), nullptr);
    // Cleared before the result is tested, so the destructor does not close the same handle again
    // when the exception is thrown.
    fZip = nullptr;
    if (r != ZIP_OK) throw ExHortana(QStringLiteral("Sešit nelze zapsat."));
}

} // namespace ZipBalik
