/*
 * Holds, as compile-time string views, every text the window's own code shows: the application
 * title, the box titles, the subnet note, the refusals of the range and format checks, and the
 * mask-kind suffixes.
 */
#pragma once

#include <string_view>

// Every text the window's own checks and notes show.
namespace Messages {

inline constexpr std::string_view ApplicationTitle = "IP子网计算器";

inline constexpr std::string_view ErrorTitle = "错误";
inline constexpr std::string_view NoticeTitle = "提示";

inline constexpr std::string_view SubnetNote = "RFC规定子网位全0全1不可用,即子网数量需要减2，\r\n"
                                               "但由于目前的设备基本已经支持子网位全0或者全1\r\n"
                                               "所以在实际应用中不需要减2.本程序没有减2";

inline constexpr std::string_view PrefixOutOfRange = "掩码位必须是0到32之间的整数，请重新输入！";
// The limit in this text must stay equal to LargestAddressCount, the check in ReadAddressCount
// that shows it.
inline constexpr std::string_view AddressCountTooLarge =
    "地址数量太大，最多4294967294个，请重新输入！";
// Likewise must stay equal to LargestRowCount, the check in ReadRowCount that shows it.
inline constexpr std::string_view TooManyRows =
    "要显示的子网数量过多，最多16777216个，请重新输入！";
inline constexpr std::string_view BadMaskFormat = "子网掩码格式错误，请重新输入！";
inline constexpr std::string_view NoSubnetFits = "输入的子网在该网段下无可用主机，请重新输入。";
inline constexpr std::string_view NoClassForSubnets =
    "其他类地址没有缺省子网掩码，无法按子网数量划分，请输入A、B、C类地址。";
inline constexpr std::string_view ExportProgress = "正在导出子网列表……";

// The mask-kind suffixes shown after the address-type sentence.
inline constexpr std::string_view DefaultMaskKind = "  缺省子网掩码";
inline constexpr std::string_view ShorterMaskKind =
    " 变长子网掩码-掩码变短(将一个网段容纳的主机数量增加)";
inline constexpr std::string_view LongerMaskKind =
    "  变长子网掩码-掩码变长(将一个网段拆成多个子网)";

} // namespace Messages
