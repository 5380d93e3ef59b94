#pragma once

struct CRuntimeClass;

// The root of the classes that are made from a runtime class (for example the grid's cells).
class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    bool IsKindOf(const CRuntimeClass* runtimeClass) const;

    static const CRuntimeClass* GetThisClass();
};

// What the framework knows of a class at run time: its name, its base, and how to make one.
struct CRuntimeClass
{
    const char* m_lpszClassName = nullptr;
    const CRuntimeClass* m_pBaseClass = nullptr;
    // Null for a class that cannot be created this way (an abstract one).
    CObject* (*m_pfnCreateObject)() = nullptr;

    // A new object of the class, owned by the caller; null when the class is not creatable.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Defines GetThisClass and GetRuntimeClass; create is how to make one, or null for a class that
// is only known at run time.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, create)                                                    \
    const CRuntimeClass* class_name::GetThisClass()                                                                    \
    {                                                                                                                  \
        static const CRuntimeClass runtimeClass { #class_name, base_class_name::GetThisClass(), create };              \
        return &runtimeClass;                                                                                          \
    }                                                                                                                  \
    const CRuntimeClass* class_name::GetRuntimeClass() const                                                           \
    {                                                                                                                  \
        return GetThisClass();                                                                                         \
    }

// For a class whose objects only say at run time what they are (IsKindOf); the class declares
// GetThisClass and GetRuntimeClass.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name) IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

// For a class that the framework makes from its runtime class (a frame, a view, a document); the
// class declares GetThisClass and GetRuntimeClass and has a default constructor.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, []() -> CObject* { return new class_name; })
