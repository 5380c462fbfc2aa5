#include "script/base/checkedarithmetic.h"
#include "script/library/builtinfunctions.h"
#include "script/library/nametable.h"

namespace script {

namespace {

using namespace builtins;

// Sorted by name, which is lower case (nametable.h).
constexpr Builtin table[] = {
    { "abs", 1, 1, Abs, checked::Abs, true },
    { "array", 0, 255, ArrayOf },
    { "asc", 1, 1, Asc },
    { "ascb", 1, 1, AscB },
    { "ascw", 1, 1, AscW },
    { "atn", 1, 1, Atn, checked::Atn },
    { "cbool", 1, 1, CBool },
    { "cbyte", 1, 1, CByte },
    { "ccur", 1, 1, CCur },
    { "cdate", 1, 1, CDate },
    { "cdbl", 1, 1, CDbl },
    { "chr", 1, 1, Chr },
    { "chrb", 1, 1, ChrB },
    { "chrw", 1, 1, ChrW },
    { "cint", 1, 1, CInt },
    { "clng", 1, 1, CLng },
    { "cos", 1, 1, Cos, checked::Cos },
    { "csng", 1, 1, CSng },
    { "cstr", 1, 1, CStr },
    { "date", 0, 0, Date },
    { "dateadd", 3, 3, DateAdd },
    { "datediff", 3, 5, DateDiff },
    { "datepart", 2, 4, DatePart },
    { "dateserial", 3, 3, DateSerial },
    { "datevalue", 1, 1, DateValue },
    { "day", 1, 1, Day },
    { "escape", 1, 1, Escape },
    { "eval", 1, 1, Eval },
    { "exp", 1, 1, Exp, checked::Exp },
    { "filter", 2, 4, Filter },
    { "fix", 1, 1, Fix, checked::Fix, true },
    { "formatcurrency", 1, 5, FormatCurrency },
    { "formatdatetime", 1, 2, FormatDateTime },
    { "formatnumber", 1, 5, FormatNumber },
    { "formatpercent", 1, 5, FormatPercent },
    { "getlocale", 0, 0, GetLocale },
    { "hex", 1, 1, Hex },
    { "hour", 1, 1, Hour },
    { "instr", 2, 4, InStr },
    { "instrb", 2, 4, InStrB },
    { "instrrev", 2, 4, InStrRev },
    { "int", 1, 1, Int, checked::Int, true },
    { "isarray", 1, 1, IsArray },
    { "isdate", 1, 1, IsDate },
    { "isempty", 1, 1, IsEmpty },
    { "isnull", 1, 1, IsNull },
    { "isnumeric", 1, 1, IsNumeric },
    { "isobject", 1, 1, IsObject },
    { "join", 1, 2, Join },
    { "lbound", 1, 2, LBound },
    { "lcase", 1, 1, LCase },
    { "left", 2, 2, Left },
    { "leftb", 2, 2, LeftB },
    { "len", 1, 1, Len },
    { "lenb", 1, 1, LenB },
    { "log", 1, 1, Log, checked::Log },
    { "ltrim", 1, 1, LTrim },
    { "mid", 2, 3, Mid },
    { "midb", 2, 3, MidB },
    { "minute", 1, 1, Minute },
    { "month", 1, 1, Month },
    { "monthname", 1, 2, MonthName },
    { "now", 0, 0, Now },
    { "oct", 1, 1, Oct },
    { "replace", 3, 6, Replace },
    { "rgb", 3, 3, RGB },
    { "right", 2, 2, Right },
    { "rightb", 2, 2, RightB },
    { "rnd", 0, 1, Rnd },
    { "round", 1, 2, Round },
    { "rtrim", 1, 1, RTrim },
    { "scriptengine", 0, 0, ScriptEngine },
    { "scriptenginebuildversion", 0, 0, ScriptEngineBuildVersion },
    { "scriptenginemajorversion", 0, 0, ScriptEngineMajorVersion },
    { "scriptengineminorversion", 0, 0, ScriptEngineMinorVersion },
    { "second", 1, 1, Second },
    { "sgn", 1, 1, Sgn },
    { "sin", 1, 1, Sin, checked::Sin },
    { "space", 1, 1, Space },
    { "split", 1, 4, Split },
    { "sqr", 1, 1, Sqr, checked::Sqr },
    { "strcomp", 2, 3, StrComp },
    { "string", 2, 2, String },
    { "strreverse", 1, 1, StrReverse },
    { "tan", 1, 1, Tan, checked::Tan },
    { "time", 0, 0, Time },
    { "timer", 0, 0, Timer },
    { "timeserial", 3, 3, TimeSerial },
    { "timevalue", 1, 1, TimeValue },
    { "trim", 1, 1, Trim },
    { "typename", 1, 1, TypeNameOf },
    { "ubound", 1, 2, UBound },
    { "ucase", 1, 1, UCase },
    { "unescape", 1, 1, Unescape },
    { "vartype", 1, 1, VarTypeOf },
    { "weekday", 1, 2, Weekday },
    { "weekdayname", 1, 3, WeekdayName },
    { "year", 1, 1, Year },
};

constexpr NameTable<Builtin> names(table);
static_assert(names.isSortedLowerCase(), "the function table is sorted by its lower-case names");

} // namespace

const Builtin *FindBuiltin(std::string_view name)
{
    return names.find(name);
}

std::span<const Builtin> Builtins()
{
    return names.rows();
}

} // namespace script
