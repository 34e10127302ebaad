// The processor load shown in the status bar while a computation runs.
#include "ui/app/Prozessorlast.h"

#include <QFile>
#include <QList>

#include <cmath>

int TProzessorlast::Messen()
{
    // The first line of /proc/stat: the jiffies of all processors by kind; the fourth and fifth
    // are idle and waiting for input or output.
    QFile datei(QStringLiteral("/proc/stat"));
    if (!datei.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> teile = datei.readLine().simplified().split(' ');
    unsigned long long summe = 0, leer = 0;
    for (int i = 1; i < teile.size(); ++i) {
        const unsigned long long wert = teile[i].toULongLong();
        summe += wert;
        if (i == 4 || i == 5) leer += wert;
    }
    const unsigned long long dSumme = summe - summe_, dLeer = leer - leer_;
    summe_ = summe;
    leer_ = leer;
    if (dSumme == 0 || dLeer > dSumme) return last_;
    last_ = int(std::lround(100.0 * double(dSumme - dLeer) / double(dSumme)));
    return last_;
}
