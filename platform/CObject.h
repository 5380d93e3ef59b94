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

// Defines GetThisClass and GetRuntimeClass of a class that the framework makes from its runtime
// class (a frame, a view, a document); the class declares both and has a default constructor.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                         \
    const CRuntimeClass* class_name::GetThisClass()                                                              \
    {                                                                                                            \
        static const CRuntimeClass runtimeClass { #class_name, base_class_name::GetThisClass(),                  \
            []() -> CObject* { return new class_name; } };                                                       \
        return &runtimeClass;                                                                                    \
    }                                                                                                            \
    const CRuntimeClass* class_name::GetRuntimeClass() const                                                     \
    {                                                                                                            \
        return GetThisClass();                                                                                   \
    }
