"""Every map of the games. A module anywhere below takes part by listing its jobs in `JOBS`."""

import importlib
import pkgutil


def jobs():
    modules = (importlib.import_module(found.name) for found in pkgutil.walk_packages(__path__, f"{__name__}."))
    return [job for module in modules for job in getattr(module, "JOBS", ())]
