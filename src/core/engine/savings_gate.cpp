/*
 * Puts a result's byte saving as a percentage and as a yes or no on keeping it.
 */
#include "core/engine/savings_gate.h"

namespace savings_gate {

double saved(qint64 sourceBytes, qint64 resultBytes)
{
    return sourceBytes > 0 ? 100.0 * double(sourceBytes - resultBytes) / double(sourceBytes) : 0.0;
}

bool keeps(int minSavings, qint64 sourceBytes, qint64 resultBytes)
{
    // At 10 % of 1000 bytes, 900 passes (10000 >= 10000), 901 fails (9900).
    if (minSavings <= 0 || sourceBytes <= 0)
        return true;
    // (source - result) / source >= N / 100, without division.
    return (sourceBytes - resultBytes) * 100 >= qint64(minSavings) * sourceBytes;
}

}  // namespace savings_gate
