/*
 * Holds the fixed texts the command line prints, as string views over literals, in Chinese to
 * match the window. Usage and TryHelp follow a usage error, and Usage and Help answer --help.
 * NoDisplay and CannotStartWindow come from the window launcher, and CannotWriteOutput prefixes
 * the system's reason when standard output cannot be written.
 */
#pragma once

#include <string_view>

// What the command line says, in the window's language; option names stay
// as they are typed.
namespace CommandLineTexts {

inline constexpr std::string_view Usage =
    "用法：ipsubnet [地址[/掩码位]] [--hosts N | --mask A.B.C.D | --subnets W] [--rows N] "
    "[--list] [--export 文件] [--json]\n";

// The exit statuses listed at the end match TExitStatus and the 2 the launcher returns, so keep
// them in step when either changes.
inline constexpr std::string_view Help =
    "不打开窗口，按计算器窗口的规则计算 IPv4 子网并输出结果。\n"
    "不带参数时打开计算器窗口。\n"
    "\n"
    "  地址[/掩码位]     IP 地址的四段和掩码位（默认 192.168.1.0/24），然后计算\n"
    "  --hosts N         按需要的地址数量 N（0 到 4294967294）求主机位、掩码位和\n"
    "                    子网掩码，然后用得到的掩码位计算\n"
    "  --mask A.B.C.D    按子网掩码求掩码位和可用地址数，然后用得到的掩码位计算\n"
    "  --subnets W       在地址所属的 A、B 或 C 类网络中划分至少 W 个子网（最多 256\n"
    "                    个，其他类地址不能划分），然后计算；列表中每个子网一行\n"
    "  --rows N          列表的行数（默认 10，最多 16777216；--subnets 时不用）\n"
    "  --list            同时输出子网列表\n"
    "  --export 文件     把子网列表写入文件，格式同窗口导出的 ipList.txt；\n"
    "                    文件为 - 或 /dev/stdout 时写到标准输出（此时不能再用\n"
    "                    --list 或 --json）\n"
    "  --json            输出一个 JSON 对象，而不是文字\n"
    "  --help            显示本帮助\n"
    "  --version         显示版本\n"
    "\n"
    "负数请写成 --选项=值，例如 --hosts=-1。\n"
    "\n"
    "示例：\n"
    "  ipsubnet 192.168.1.77/26 --list          计算并列出 10 个 /26 子网\n"
    "  ipsubnet --hosts 500                      500 个地址所需的掩码位和掩码\n"
    "  ipsubnet --mask 255.255.255.240 --json    子网掩码的掩码位，以 JSON 输出\n"
    "  ipsubnet 172.16.0.0 --subnets 16 --list   把 B 类网络划分为 16 个子网\n"
    "  ipsubnet 10.0.0.0/30 --rows 1048576 --export subnets.txt\n"
    "\n"
    "退出状态：0 没有弹出消息框；1 弹出了消息框（其文字写到标准错误）；\n"
    "2 命令行有误或无法打开窗口；3 无法写出标准输出。\n";

inline constexpr std::string_view TryHelp = "请运行 'ipsubnet --help' 查看帮助。\n";

inline constexpr std::string_view NoDisplay =
    "ipsubnet: 找不到图形显示，无法打开计算器窗口。\n"
    "不打开窗口也可以在命令行中计算，例如：ipsubnet 192.168.1.77/26 --list\n"
    "详见 ipsubnet --help。\n";

inline constexpr std::string_view CannotWriteOutput = "ipsubnet: 无法写出标准输出：";
// It ends with a space because the program path follows it directly.
inline constexpr std::string_view CannotStartWindow = "ipsubnet: 无法启动计算器窗口 ";

} // namespace CommandLineTexts
