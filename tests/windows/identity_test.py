#!/usr/bin/env python3
"""What Windows and Explorer's Details tab read from an executable: its version resource and
its application manifest, read back from the file with pefile.

identity_test.py EXE DESCRIPTION WINDOWS VERSION COMPANY PRODUCT COPYRIGHT

WINDOWS is 1 for a program that opens windows (DPI awareness, common controls 6, an icon)
and 0 for a console one. Prints the fields as Explorer shows them.
"""
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import pefile

RT_MANIFEST = 24
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
SETTINGS_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
SETTINGS_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
SETTINGS_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"

failures = []


def expect(what: str, actual, wanted) -> None:
    if actual != wanted:
        failures.append(f"{what}: {actual!r}, not {wanted!r}")


def resources_of_type(pe: pefile.PE, type_id: int) -> list[bytes]:
    found = []
    directory = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for entry in directory.entries if directory else []:
        if entry.id != type_id:
            continue
        for name in entry.directory.entries:
            for language in name.directory.entries:
                data = language.data.struct
                found.append(pe.get_data(data.OffsetToData, data.Size))
    return found


def check_version(pe: pefile.PE, exe: Path, description: str, version: str, company: str,
                  product: str, copyright_text: str) -> None:
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        failures.append("no version resource")
        return
    major, minor, patch = (int(part) for part in version.split("."))
    fixed = pe.VS_FIXEDFILEINFO[0]
    for field in ("FileVersion", "ProductVersion"):
        number = (getattr(fixed, field + "MS"), getattr(fixed, field + "LS"))
        expect(f"the numeric {field}", number, ((major << 16) | minor, patch << 16))
    strings = {}
    for info in pe.FileInfo[0]:
        for table in getattr(info, "StringTable", []):
            expect("the strings' language and code page", table.LangID.lower(), b"040904b0")
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    wanted = {
        "CompanyName": company, "FileDescription": description, "FileVersion": version,
        "InternalName": exe.stem, "LegalCopyright": copyright_text,
        "OriginalFilename": exe.name, "ProductName": product, "ProductVersion": version,
    }
    for field, value in wanted.items():
        expect(field, strings.get(field), value)
        print(f"  {field:17} {strings.get(field)}")


def check_manifest(pe: pefile.PE, windows: bool, version: str) -> None:
    manifests = resources_of_type(pe, RT_MANIFEST)
    expect("the number of manifests", len(manifests), 1)
    if not manifests:
        return
    root = ElementTree.fromstring(manifests[0])
    identity = root.find(ASM_V1 + "assemblyIdentity")
    expect("the manifest's version", identity.get("version") if identity is not None else None,
           version + ".0")
    compatibility = "{urn:schemas-microsoft-com:compatibility.v1}supportedOS"
    supported = [entry.get("Id") for entry in root.iter(compatibility)]
    expect("supportedOS", supported, [WINDOWS_10_AND_11])
    levels = [level.get("level") for level in root.iter(ASM_V3 + "requestedExecutionLevel")]
    expect("the execution level", levels, ["asInvoker"])
    settings = root.find(f"{ASM_V3}application/{ASM_V3}windowsSettings")

    def setting(tag: str):
        element = settings.find(tag) if settings is not None else None
        return element.text if element is not None else None

    expect("activeCodePage", setting(SETTINGS_2019 + "activeCodePage"), "UTF-8")
    expect("longPathAware", setting(SETTINGS_2016 + "longPathAware"), "true")
    # The awareness Qt would set at start-up: the same, or none for a program without windows.
    expect("dpiAwareness", setting(SETTINGS_2016 + "dpiAwareness"),
           "PerMonitorV2" if windows else None)
    expect("dpiAware", setting(SETTINGS_2005 + "dpiAware"), "true/pm" if windows else None)
    controls = [(a.get("name"), a.get("version")) for a in root.iter(ASM_V1 + "assemblyIdentity")
                if a.get("name") == "Microsoft.Windows.Common-Controls"]
    expect("the common controls", controls,
           [("Microsoft.Windows.Common-Controls", "6.0.0.0")] if windows else [])
    print(f"  manifest          supportedOS Windows 10/11, activeCodePage "
          f"{setting(SETTINGS_2019 + 'activeCodePage')}, longPathAware "
          f"{setting(SETTINGS_2016 + 'longPathAware')}, dpiAwareness "
          f"{setting(SETTINGS_2016 + 'dpiAwareness')}")


def main() -> None:
    if len(sys.argv) != 8:
        sys.exit(__doc__)
    exe, description, windows = Path(sys.argv[1]), sys.argv[2], sys.argv[3] == "1"
    version, company, product, copyright_text = sys.argv[4:8]
    pe = pefile.PE(str(exe), fast_load=False)
    print(f"{exe.name}:")
    check_version(pe, exe, description, version, company, product, copyright_text)
    check_manifest(pe, windows, version)
    if windows:
        expect("the icon groups", len(resources_of_type(pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"])), 1)
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
