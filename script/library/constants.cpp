#include "script/library/builtins.h"
#include "script/library/nametable.h"

namespace script {

namespace {

// Sorted by name, which is lower case (nametable.h). True, False, Empty, Null and Nothing are
// keywords of the language and live in the parser. Each carries the language's own subtype:
// Integer, except the colours, vbObjectError and the four message-box flags of the later versions,
// which are Long.
constexpr Constant table[] = {
    { "vbabort", Type::Integer, 3, {} },
    { "vbabortretryignore", Type::Integer, 2, {} },
    { "vbapplicationmodal", Type::Integer, 0, {} },
    { "vbarray", Type::Integer, 8192, {} },
    { "vbbinarycompare", Type::Integer, 0, {} },
    { "vbblack", Type::Long, 0, {} },
    { "vbblue", Type::Long, 0xFF0000, {} },
    { "vbboolean", Type::Integer, 11, {} },
    { "vbbyte", Type::Integer, 17, {} },
    { "vbcancel", Type::Integer, 2, {} },
    { "vbcr", Type::String, 0, u"\r" },
    { "vbcritical", Type::Integer, 16, {} },
    { "vbcrlf", Type::String, 0, u"\r\n" },
    { "vbcurrency", Type::Integer, 6, {} },
    { "vbcyan", Type::Long, 0xFFFF00, {} },
    { "vbdatabasecompare", Type::Integer, 2, {} },
    { "vbdataobject", Type::Integer, 13, {} },
    { "vbdate", Type::Integer, 7, {} },
    { "vbdecimal", Type::Integer, 14, {} },
    { "vbdefaultbutton1", Type::Integer, 0, {} },
    { "vbdefaultbutton2", Type::Integer, 256, {} },
    { "vbdefaultbutton3", Type::Integer, 512, {} },
    { "vbdefaultbutton4", Type::Integer, 768, {} },
    { "vbdouble", Type::Integer, 5, {} },
    { "vbempty", Type::Integer, 0, {} },
    { "vberror", Type::Integer, 10, {} },
    { "vbexclamation", Type::Integer, 48, {} },
    { "vbfalse", Type::Integer, 0, {} },
    { "vbfirstfourdays", Type::Integer, 2, {} },
    { "vbfirstfullweek", Type::Integer, 3, {} },
    { "vbfirstjan1", Type::Integer, 1, {} },
    { "vbformfeed", Type::String, 0, u"\f" },
    { "vbfriday", Type::Integer, 6, {} },
    { "vbgeneraldate", Type::Integer, 0, {} },
    { "vbgreen", Type::Long, 0xFF00, {} },
    { "vbignore", Type::Integer, 5, {} },
    { "vbinformation", Type::Integer, 64, {} },
    { "vbinteger", Type::Integer, 2, {} },
    { "vblf", Type::String, 0, u"\n" },
    { "vblong", Type::Integer, 3, {} },
    { "vblongdate", Type::Integer, 1, {} },
    { "vblongtime", Type::Integer, 3, {} },
    { "vbmagenta", Type::Long, 0xFF00FF, {} },
    { "vbmonday", Type::Integer, 2, {} },
    { "vbmsgboxhelpbutton", Type::Long, 16384, {} },
    { "vbmsgboxright", Type::Long, 524288, {} },
    { "vbmsgboxrtlreading", Type::Long, 1048576, {} },
    { "vbmsgboxsetforeground", Type::Long, 65536, {} },
    { "vbnewline", Type::String, 0, u"\r\n" },
    { "vbno", Type::Integer, 7, {} },
    { "vbnull", Type::Integer, 1, {} },
    { "vbnullchar", Type::String, 0, std::u16string_view(u"\0", 1) },
    { "vbnullstring", Type::String, 0, u"" },
    { "vbobject", Type::Integer, 9, {} },
    { "vbobjecterror", Type::Long, -2147221504, {} },
    { "vbok", Type::Integer, 1, {} },
    { "vbokcancel", Type::Integer, 1, {} },
    { "vbokonly", Type::Integer, 0, {} },
    { "vbquestion", Type::Integer, 32, {} },
    { "vbred", Type::Long, 255, {} },
    { "vbretry", Type::Integer, 4, {} },
    { "vbretrycancel", Type::Integer, 5, {} },
    { "vbsaturday", Type::Integer, 7, {} },
    { "vbshortdate", Type::Integer, 2, {} },
    { "vbshorttime", Type::Integer, 4, {} },
    { "vbsingle", Type::Integer, 4, {} },
    { "vbstring", Type::Integer, 8, {} },
    { "vbsunday", Type::Integer, 1, {} },
    { "vbsystemmodal", Type::Integer, 4096, {} },
    { "vbtab", Type::String, 0, u"\t" },
    { "vbtextcompare", Type::Integer, 1, {} },
    { "vbthursday", Type::Integer, 5, {} },
    { "vbtrue", Type::Integer, -1, {} },
    { "vbtuesday", Type::Integer, 3, {} },
    { "vbusedefault", Type::Integer, -2, {} },
    { "vbusesystem", Type::Integer, 0, {} },
    { "vbusesystemdayofweek", Type::Integer, 0, {} },
    { "vbvariant", Type::Integer, 12, {} },
    { "vbverticaltab", Type::String, 0, u"\v" },
    { "vbwednesday", Type::Integer, 4, {} },
    { "vbwhite", Type::Long, 0xFFFFFF, {} },
    { "vbyellow", Type::Long, 0xFFFF, {} },
    { "vbyes", Type::Integer, 6, {} },
    { "vbyesno", Type::Integer, 4, {} },
    { "vbyesnocancel", Type::Integer, 3, {} },
};

constexpr NameTable<Constant> names(table);
static_assert(names.isSortedLowerCase(), "the constants table is sorted by its lower-case names");

} // namespace

Value Constant::value() const
{
    switch (type) {
    case Type::Integer:
        return Value::fromInteger(std::int16_t(number));
    case Type::String:
        return Value::fromString(std::u16string(text));
    default:
        return Value::fromLong(number);
    }
}

const Constant *FindConstant(std::string_view name)
{
    return names.find(name);
}

std::span<const Constant> Constants()
{
    return names.rows();
}

} // namespace script
