// Root object with run-time class information and dynamic creation.
#pragma once

class CObject;

// Describes one class: its name, size, optional factory, and the descriptor of its base, through
// which IsDerivedFrom can walk toward CObject.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)();  // null: not dynamically creatable
    const CRuntimeClass* m_pBaseClass;

    // Returns null instead of calling a missing factory, so classes set up with only
    // IMPLEMENT_DYNAMIC can't be created this way.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    // Copying is deleted for every derived object as well.
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// Pastes the class name onto the static member; for example, RUNTIME_CLASS(CWinThread) yields
// &CWinThread::classCWinThread.
#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                        \
public:                                                    \
    static const CRuntimeClass class##class_name;          \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

// Defines the static descriptor and the GetRuntimeClass override; the base class must have its own
// descriptor, since RUNTIME_CLASS names it.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                                  \
    const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), pfnNew,    \
                                                         RUNTIME_CLASS(base_class_name)};            \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// new class_name needs a default constructor reachable from the class itself.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)               \
    CObject* class_name::CreateObject() { return new class_name; }     \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, class_name::CreateObject)
