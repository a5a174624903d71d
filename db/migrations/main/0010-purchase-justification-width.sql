-- A purchase request's justification holds 500 characters again, as it did before the versions;
-- its print copy holds as many.
ALTER TABLE COMPRA_SCPRA MODIFY COLUMN JUSTIFICATIVA VARCHAR(500) NULL;
ALTER TABLE ESTOQUEIMPR_SCPRA MODIFY COLUMN JUSTIFICATIVA VARCHAR(500) NULL;
