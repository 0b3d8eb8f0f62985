/*
 * Drives the folder picker of another process by walking the tree control inside it. SelectFolder
 * splits a path such as C:\Temp into components. It then goes from the root's My Computer node to
 * the drive whose label ends in (C:), and on through each later component, matched without regard
 * to case. Each node is expanded before its children are read. Labels are read with TVM_GETITEMA
 * through a buffer allocated in the picker's process. The first step that finds nothing ends the
 * walk and its message, which lists the labels seen, is returned; an empty string means the folder
 * was selected.
 */
#include "folder_picker.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "kernel_handle.h"
#include "top_windows.h"

namespace folder_picker {

namespace {
// The tree's control ID inside the picker, used with GetDlgItem.
constexpr int kTree = 14145;
// The node under the tree's root that holds the drives.
constexpr char kComputerLabel[] = "My Computer";
constexpr int kMaxLabelChars = 260;

// Memory in another process, released with its owner.
class RemoteMemory {
public:
    // A null process handle means nothing is allocated, so get() returns null.
    RemoteMemory(HANDLE process, SIZE_T size)
        : m_process(process),
          m_address(process ? ::VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)
                            : nullptr)
    {
    }
    // MEM_RELEASE requires size 0 and frees the whole allocation.
    ~RemoteMemory()
    {
        if (m_address)
            ::VirtualFreeEx(m_process, m_address, 0, MEM_RELEASE);
    }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    void* get() const { return m_address; }

private:
    HANDLE m_process;
    void* m_address;
};

DWORD ProcessOf(HWND window)
{
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    return processId;
}

// The tree of another process. Its item structure carries a text pointer
// that the tree uses in its own process, so labels are read through a
// buffer allocated there.
class RemoteTree {
public:
    explicit RemoteTree(HWND tree)
        : m_tree(tree),
          m_process(::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, ProcessOf(tree))),
          m_buffer(m_process.get(), sizeof(TVITEMA) + kMaxLabelChars)
    {
    }

    bool usable() const { return m_buffer.get() != nullptr; }

    HTREEITEM Root() const { return Next(nullptr, TVGN_ROOT); }

    std::vector<HTREEITEM> Children(HTREEITEM parent) const
    {
        std::vector<HTREEITEM> children;
        // TVGN_CHILD gives the first child, and TVGN_NEXT gives each sibling until a null item
        // ends the loop.
        for (HTREEITEM child = Next(parent, TVGN_CHILD); child; child = Next(child, TVGN_NEXT))
            children.push_back(child);
        return children;
    }

    std::optional<std::string> Label(HTREEITEM item) const
    {
        auto* remoteItem = static_cast<TVITEMA*>(m_buffer.get());
        TVITEMA query{};
        query.mask = TVIF_TEXT | TVIF_HANDLE;
        query.hItem = item;
        // This text pointer is an address inside the tree's process, just past the remote item.
        query.pszText = reinterpret_cast<char*>(remoteItem + 1);
        query.cchTextMax = kMaxLabelChars;
        TVITEMA answer{};
        // One byte less than the buffer is read, so text always keeps a terminating zero. Any
        // failed step in the chain below gives no label.
        char text[kMaxLabelChars] = {};
        // The tree may point the answer at text of its own.
        if (!::WriteProcessMemory(m_process.get(), remoteItem, &query, sizeof query, nullptr) ||
            !::SendMessageA(m_tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remoteItem)) ||
            !::ReadProcessMemory(m_process.get(), remoteItem, &answer, sizeof answer, nullptr) ||
            !::ReadProcessMemory(m_process.get(), answer.pszText, text, sizeof text - 1, nullptr))
            return std::nullopt;
        return std::string(text);
    }

    void Expand(HTREEITEM item) const
    {
        ::SendMessageA(m_tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
    }

    bool Select(HTREEITEM item) const
    {
        // Success needs both the message's result and the caret now being on the item.
        return ::SendMessageA(m_tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) &&
               Next(nullptr, TVGN_CARET) == item;
    }

private:
    HTREEITEM Next(HTREEITEM item, WPARAM relation) const
    {
        return reinterpret_cast<HTREEITEM>(
            ::SendMessageA(m_tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    }

    HWND m_tree;
    KernelHandle m_process;
    RemoteMemory m_buffer;
};

bool EqualIgnoringCase(const std::string& a, const std::string& b) { return ::lstrcmpiA(a.c_str(), b.c_str()) == 0; }

bool EndsWith(const std::string& text, const std::string& end)
{
    // An end longer than the text never matches. For example, "Local Disk (C:)" ends with "(C:)".
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> components;
    size_t start = 0;
    while (start < path.size()) {
        // find returns npos after the last backslash, and min turns that into the end of the path.
        const size_t end = std::min(path.find('\\', start), path.size());
        if (end > start)
            components.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return components;
}

// The child of `parent` whose label `matches`, after expanding `parent`;
// on failure, `problem` lists the labels there were.
template <typename Matches>
HTREEITEM FindChild(const RemoteTree& tree, HTREEITEM parent, const std::string& wanted, Matches matches,
                    std::string& problem)
{
    // The node is expanded first because its children may not be in the tree until it has been
    // expanded.
    tree.Expand(parent);
    std::string seen;
    for (HTREEITEM child : tree.Children(parent)) {
        const std::optional<std::string> label = tree.Label(child);
        // An unreadable label is neither matched nor listed in the problem.
        if (!label)
            continue;
        if (matches(*label))
            return child;
        seen += " \"" + *label + "\"";
    }
    problem = "no \"" + wanted + "\" in the tree; there were:" + seen;
    return nullptr;
}
}  // namespace

// The window counts only if both its title matches and it holds the tree control.
bool IsPicker(HWND window) { return WindowText(window) == kTitle && ::GetDlgItem(window, kTree) != nullptr; }

HWND WaitForPicker(DWORD processId) { return WaitForVisibleDialog(processId, &IsPicker); }

std::string SelectFolder(HWND picker, const std::string& folder)
{
    const RemoteTree tree(::GetDlgItem(picker, kTree));
    if (!tree.usable())
        return "cannot reach the picker's tree";
    const std::vector<std::string> components = Components(folder);
    if (components.empty())
        return "no folder given";

    std::string problem;
    HTREEITEM item = FindChild(tree, tree.Root(), kComputerLabel,
                               [](const std::string& label) { return label == kComputerLabel; }, problem);
    // Drives show as "<volume label> (C:)".
    const std::string drive = "(" + components.front() + ")";
    // Each step runs only if the previous one found a node. problem then holds the message from
    // the step that failed.
    if (item)
        item = FindChild(tree, item, drive, [&](const std::string& label) { return EndsWith(label, drive); }, problem);
    // Components after the drive are matched by label without regard to case.
    for (size_t i = 1; item && i < components.size(); ++i)
        item = FindChild(tree, item, components[i],
                         [&](const std::string& label) { return EqualIgnoringCase(label, components[i]); }, problem);
    if (!item)
        return problem;
    // An empty string reports success.
    return tree.Select(item) ? std::string() : "cannot select \"" + folder + "\"";
}

}  // namespace folder_picker
