"""tolvane.run(): the batch tool's run, its choices and how it fails."""

import shutil

import pytest

import tolvane
from conftest import FIXTURES


@pytest.fixture
def analyses(tmp_path):
    return shutil.copy(FIXTURES / "spinel_analyses.csv", tmp_path / "spinel_analyses.csv")


@pytest.mark.parametrize("items, separate_files, suffixes", [
    ("all", True, ["TLV_CompilationData", "Fe2O3", "EndMembers", "CationProportions",
                   "PrismsEndMembers", "DataValidation"]),
    (["cations", "prisms"], True, ["TLV_CompilationData", "CationProportions",
                                   "PrismsEndMembers"]),
    ("fe2o3", False, ["TLV_CompilationData"]),
])
def test_items_and_separate_files(tmp_path, analyses, items, separate_files, suffixes):
    written = tolvane.run(analyses, items=items, separate_files=separate_files)
    assert written == [str(tmp_path / f"spinel_analyses_{suffix}.csv") for suffix in suffixes]
    assert all((tmp_path / f"spinel_analyses_{suffix}.csv").stat().st_size > 0
               for suffix in suffixes)


def test_workbook_and_indices_follow_the_csv_files(tmp_path, analyses):
    written = tolvane.run(analyses, items="fe2o3", separate_files=False, xlsx=True, indices=True)
    assert written == [str(tmp_path / name) for name in [
        "spinel_analyses_TLV_CompilationData.csv", "spinel_analyses_TLV_Results.xlsx",
        "spinel_analyses_Indices.csv"]]


@pytest.mark.parametrize("arguments, error", [
    ({"output_dir": "missing-folder"}, OSError),
    ({"items": "oxides"}, ValueError),
    ({"empty_cells": "skip"}, ValueError),
    ({"diagrams": "svg"}, ValueError),
])
def test_failures_raise_and_write_nothing(tmp_path, batch_tool, analyses, arguments, error):
    if "output_dir" in arguments:
        arguments = {"output_dir": tmp_path / arguments["output_dir"]}
    with pytest.raises(error) as raised:
        tolvane.run(analyses, **arguments)
    assert sorted(path.name for path in tmp_path.iterdir()) == ["spinel_analyses.csv"]
    if error is OSError:
        tool = batch_tool("--output-dir", arguments["output_dir"], analyses)
        assert str(raised.value) == tool.stderr.splitlines()[-1]


def test_unreadable_file_raises_read_error(tmp_path):
    with pytest.raises(tolvane.ReadError, match="cannot open for reading"):
        tolvane.run(tmp_path / "missing.csv")
