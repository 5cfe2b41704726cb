/*
 * Opens an installer file with sharing limited to readers and decides by Authenticode whether a
 * given publisher signed it. The file is filled through createForWriting() and writeAll(); that
 * handle has to be closed before openHeld() can succeed, and readEach() and signedBy() then work
 * on the held one. No state is kept between calls, and closing the handles is up to the caller.
 */
#include "installer_trust_win.h"

#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>

#include <cwchar>

namespace installer_win {

namespace {

bool subjectNameIs(PCCERT_CONTEXT cert, const char *oid, const wchar_t *publisher)
{
    wchar_t name[512];
    const DWORD n = CertGetNameStringW(cert, CERT_NAME_ATTR_TYPE, 0, const_cast<char *>(oid), name,
                                       DWORD(sizeof name / sizeof name[0]));
    // The length counts the terminating null, so 1 means the certificate has no such attribute.
    // The comparison is exact, case included.
    return n > 1 && std::wcscmp(name, publisher) == 0;
}

} // namespace

HANDLE createForWriting(const wchar_t *path)
{
    return CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

bool writeAll(HANDLE file, const void *data, unsigned long size)
{
    const char *at = static_cast<const char *>(data);
    while (size > 0) {
        DWORD written = 0;
        // A success that wrote nothing counts as a failure, or the loop would never end.
        if (!WriteFile(file, at, size, &written, nullptr) || written == 0)
            return false;
        at += written;
        size -= written;
    }
    return true;
}

HANDLE openHeld(const wchar_t *path)
{
    // Sharing read only: no one can open it for writing or delete access (which renaming
    // needs) while this handle lives; the loader can still read and map it.
    return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// On false the sink may already have received part of the file, so whatever it gathered must be
// dropped.
bool readEach(HANDLE file, void (*sink)(void *, const char *, unsigned long), void *context)
{
    // Reading moves the handle's position, so rewinding lets the same handle be read more than
    // once.
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        return false;
    char buffer[64 * 1024];
    for (;;) {
        DWORD n = 0;
        if (!ReadFile(file, buffer, DWORD(sizeof buffer), &n, nullptr))
            return false;
        if (n == 0)
            return true;
        sink(context, buffer, n);
    }
}

bool signedBy(HANDLE file, const wchar_t *path, const wchar_t *publisher)
{
    if (!publisher || !*publisher)
        return false;

    WINTRUST_FILE_INFO info{};
    info.cbStruct = sizeof info;
    info.pcwszFilePath = path;
    info.hFile = file; // verify what we hold, not whatever the path names by then

    WINTRUST_DATA data{};
    data.cbStruct = sizeof data;
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &info;
    // Keeps the verification state alive for the signer lookup below; it has to be released by the
    // closing call at the end.
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    data.dwProvFlags = WTD_REVOCATION_CHECK_CHAIN_EXCLUDE_ROOT;

    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    // This value in place of a window tells WinVerifyTrust that there is no interactive user.
    const HWND noWindow = reinterpret_cast<HWND>(INVALID_HANDLE_VALUE);
    bool trusted = WinVerifyTrust(noWindow, &action, &data) == ERROR_SUCCESS;

    // A valid signature only says that someone with a trusted certificate signed it.
    if (trusted) {
        // Back to false until a name matches, so a missing provider, signer or chain is a refusal.
        trusted = false;
        CRYPT_PROVIDER_DATA *provider = WTHelperProvDataFromStateData(data.hWVTStateData);
        CRYPT_PROVIDER_SGNR *signer =
            provider ? WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0) : nullptr;
        if (signer && signer->csCertChain > 0 && signer->pasCertChain &&
            signer->pasCertChain[0].pCert) {
            // Element 0 is the signer's own certificate; the ones after it are its issuers.
            PCCERT_CONTEXT cert = signer->pasCertChain[0].pCert;
            trusted = subjectNameIs(cert, szOID_COMMON_NAME, publisher) ||
                      subjectNameIs(cert, szOID_ORGANIZATION_NAME, publisher);
        }
    }

    // Runs after a failed check too. It frees the state that provider, signer and cert point into,
    // so it must follow the name comparison.
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    WinVerifyTrust(noWindow, &action, &data);
    return trusted;
}

} // namespace installer_win
