#pragma once
// Zip packages through minizip, for the office files the exports write or finish: the entries
// of a package read whole, and a package written entry by entry.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace ZipBalik {

// Every entry of the package in its order (name, bytes); a package that cannot be read
// raises ExHortana with the message given.
std::vector<std::pair<QByteArray, QByteArray>> ObsahZipu(const QString &cesta, const QString &chyba);

// A package written entry by entry; a failure raises ExHortana "Sešit nelze zapsat.".
class tZapisZipu {
public:
    explicit tZapisZipu(const QString &cesta);
    ~tZapisZipu();
    tZapisZipu(const tZapisZipu &) = delete;
    tZapisZipu &operator=(const tZapisZipu &) = delete;
    // An entry deflated, or stored as it is (the ODF "mimetype" must be); rychle deflates it
    // at zlib's fastest level, for a package written again at once.
    void Pridej(const char *jmeno, const QByteArray &data, bool komprimovat = true, bool rychle = false);
    void Zavri();

private:
    void *fZip;
};

} // namespace ZipBalik
