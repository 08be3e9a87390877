// The simulated device behind Send, SendCommand and GetMoreStatus: it reads the command's
// definition when the command is sent, takes the request's values as the host holds them and
// answers the response code and device status that the script sets.
#include <charconv>

#include "refhost/builtins.h"

namespace refhost {

namespace {

// Renders a stored value for the request list. It copies through any VT_BYREF first, then prints
// reals in shortest form, integers in decimal and texts in quotes. It answers "?" when the copy
// fails or the type is any other. For example, VT_I4 3 gives "3" and a BSTR ab gives "\"ab\"".
std::string value_text(const Variant& v) {
    Variant val;
    if (FAILED(VariantCopyInd(&val, &v))) return "?";
    char buf[32];
    switch (val.vt) {
        case VT_EMPTY:
            return "(empty)";
        case VT_R4:
            // The shortest round-trip form of a float or a double always fits in the 32-character
            // buffer, so to_chars succeeds here.
            return std::string(buf, std::to_chars(buf, buf + sizeof buf, val.fltVal).ptr);
        case VT_R8:
            return std::string(buf, std::to_chars(buf, buf + sizeof buf, val.dblVal).ptr);
        case VT_I2:
            return std::to_string(val.iVal);
        case VT_I4:
            return std::to_string(val.lVal);
        case VT_UI1:
            return std::to_string(val.bVal);
        case VT_BSTR:
            return "\"" + to_utf8(val.bstrVal) + "\"";
        default:
            return "?";
    }
}

// The request of the command's transaction that the script names (0 by default), as
// variable=value.
std::vector<std::string> request_of(Host& host, Command& command, LONG number) {
    std::vector<std::string> out;
    auto* transactions = impl<TransactionList>(command.transactions);
    // The script's transaction map is keyed by command number, and a number with no entry uses
    // transaction 0. An index past the end of the command's transaction list gives an empty
    // request.
    const auto chosen = host.script().transaction.find(number);
    const std::size_t at = chosen == host.script().transaction.end() ? 0 : std::size_t(chosen->second);
    if (!transactions || transactions->entries.size() <= at) return out;
    auto* transaction = impl<Transaction>(transactions->entries[at]);
    auto* request = transaction ? impl<DataItemList>(transaction->request) : nullptr;
    if (!request) return out;
    // An entry whose data item or reference is not a host object is skipped. Every other entry
    // gives name=value from the host's value store, so a variable x holding VT_I4 3 gives "x=3"
    // and one never set gives "x=(empty)".
    for (const auto& entry : request->entries) {
        auto* item = impl<DataItem>(entry);
        auto* ref = item ? impl<ItemRef>(item->reference) : nullptr;
        if (!ref) continue;
        out.push_back(to_utf8(ref->name.view()) + "=" + value_text(host.value(ref->name.view())));
    }
    return out;
}

// The status bytes of an answer written whole into a buffer.
void write_bytes(IDDStringBuffer* buffer, std::u16string bytes) {
    // A buffer that is not a host StringBuffer is left untouched. A shorter answer is padded with
    // NULs up to the buffer's size, and a longer one is kept whole. For example, two status bytes
    // written into a buffer of size 4 give code, status, 0, 0.
    auto* b = impl<StringBuffer>(buffer);
    if (!b) return;
    if (LONG(bytes.size()) < b->size) bytes.resize(std::size_t(b->size), u'\0');
    b->value = HostText(bytes);
}

}  // namespace

// Looks the number up in the script's map. If it is missing and a learn callback is set, the
// callback runs once and the lookup is repeated. The result is the registered Command under the
// learned name, or null.
Command* command_numbered(Host& host, LONG number) {
    Script& s = host.script();
    auto it = s.commands.find(number);
    if (it == s.commands.end() && s.learn) {
        s.learn(number);
        it = s.commands.find(number);
    }
    const auto& known = s.commands;
    return it == known.end() ? nullptr : host.find<Command>(it->second);
}

HRESULT Script::learn_command(Host& host, Command& command) {
    // The command is computed afresh, not as a nested lookup, so its Number comes from the package
    // now. A command whose package never writes Number is not mapped, and try_emplace keeps the
    // first command learned for a number that two commands share.
    if (HRESULT hr = host.compute(command, false); FAILED(hr)) return hr;
    if (command.was_set("Number")) commands.try_emplace(command.number, command.name());
    return S_OK;
}

HRESULT Script::learn_commands(Host& host) {
    // The map is cleared first so that numbers of commands no longer registered do not linger. On
    // the first failing computation it stops, keeping only the commands learned before it.
    commands.clear();
    for (const auto& entry : host.items().entries)
        if (auto* command = impl<Command>(entry.get()))
            if (HRESULT hr = learn_command(host, *command); FAILED(hr)) return hr;
    return S_OK;
}

// A matching entry in the command's own response code list wins, with its description localized by
// the script. Otherwise code 64 gets a fixed text and any other code a generic one, so code 5
// gives "Response code 5".
std::u16string response_text(Host& host, LONG number, LONG code) {
    if (Command* command = command_numbered(host, number))
        if (auto* codes = impl<ResponseCodeList>(command->response_codes))
            for (const auto& entry : codes->entries)
                if (auto* rc = impl<ResponseCode>(entry); rc && rc->code == code)
                    return host.script().localized(rc->description.view());
    if (code == 64) return u"Command not implemented";
    return u"Response code " + from_utf8(std::to_string(code));
}

HRESULT Builtins::exchange(LONG number, IDDStringBuffer* status, IDDStringBuffer* more) {
    Script& s = script();
    Command* command = command_numbered(host(), number);
    if (command)
        if (HRESULT hr = host().compute(*command, true); FAILED(hr)) return hr;
    return guarded([&] {
        Sent sent{number, {}, {}, {}, {}};
        if (command) {
            sent.name = command->name();
            sent.request = request_of(host(), *command, number);
        }
        // The answer is chosen in this order: the next queued answer for the number, each used
        // only once; then the standing answer for the number; then the script's answer for every
        // command. Failing all of those, it is 0 for a known command and 64 for an unknown one.
        if (auto q = s.queued.find(number); q != s.queued.end() && !q->second.empty()) {
            sent.response = q->second.front();
            q->second.pop_front();
        } else if (auto st = s.standing.find(number); st != s.standing.end()) {
            sent.response = st->second;
        } else if (s.every) {
            sent.response = *s.every;
        } else {
            sent.response = {BYTE(command ? 0 : 64), 0};
        }
        if (status) write_bytes(status, {char16_t(sent.response.code), char16_t(sent.response.status)});
        if (more) {
            // The 25 more-status bytes come from the next queued set, which is used once, or else
            // from the script's standing set.
            std::array<BYTE, 25> bytes = s.more_status;
            if (!s.more_status_queued.empty()) {
                bytes = s.more_status_queued.front();
                s.more_status_queued.pop_front();
            }
            sent.more_status.assign(bytes.begin(), bytes.end());
            write_bytes(more, std::u16string(bytes.begin(), bytes.end()));
        }
        last_code_ = sent.response.code;
        // Without keep_record, only the latest send is kept. on_send sees the record after it has
        // been stored.
        if (!s.keep_record) s.sent.clear();
        s.sent.push_back(std::move(sent));
        if (s.on_send) s.on_send(s.sent.back());
    });
}

}  // namespace refhost
