#include "AddressClasses.h"

TNetType ClassA;
TNetType ClassB;
TNetType ClassC;

namespace {

void FillClass(TNetType& netType, const TIPQuad& start, const TIPQuad& end, const TIPQuad& mask) {
    netType.StartIP = start;
    netType.MinValue = QuadToInt(netType.StartIP);
    netType.EndIP = end;
    netType.MaxValue = QuadToInt(netType.EndIP);
    netType.DefaultMask = mask;
}

bool InClass(std::int32_t value, const TNetType& netType) {
    return netType.MinValue <= value && value <= netType.MaxValue;
}

} // namespace

void FillClassTable() {
    FillClass(ClassA, {"1", "0", "0", "1"}, {"127", "255", "255", "254"}, {"255", "0", "0", "0"});
    FillClass(ClassB, {"128", "0", "0", "1"}, {"191", "255", "255", "254"},
              {"255", "255", "0", "0"});
    FillClass(ClassC, {"192", "0", "0", "1"}, {"223", "255", "255", "254"},
              {"255", "255", "255", "0"});
}

int GetIPClass(const TIPQuad& quad) {
    const std::int32_t value = QuadToInt(quad);
    if (InClass(value, ClassA))
        return 1;
    if (InClass(value, ClassB))
        return 2;
    if (InClass(value, ClassC))
        return 3;
    return ClassOther;
}
