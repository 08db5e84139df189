/*
 * Counts a mask's subnets: it joins the groups, counts the ones and subtracts the class default.
 */
#include "SubnetCount.h"

#include <algorithm>
#include <string>

#include "AddressClasses.h"
#include "FloatText.h"
#include "IntegerText.h"

std::int32_t CountSubnets(const TOctetGroups& maskGroups, int& subnetBits, int currentIPClass) {
    std::string joined;
    for (const auto& group : maskGroups)
        joined += group;
    const auto ones = static_cast<int>(std::count(joined.begin(), joined.end(), '1'));
    subnetBits = ones - DefaultMaskBits.at(static_cast<std::size_t>(currentIPClass));
    // Passing through text makes a fraction such as "0.5" throw EConvertError. With 31 bits,
    // "2147483648" exceeds the signed range and throws too.
    return StrToInt(FloatToStr(PowerOfTwo(subnetBits)));
}
